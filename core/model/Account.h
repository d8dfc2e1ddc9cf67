#pragma once

#include "platform/store/ManagedObject.h"

#include <string>

// One of the customer's accounts as the server last listed them. The code's first letter is the
// account type letter "j", "k" or "p".
class Account : public platform::ManagedObject {
public:
    static constexpr const char* kEntityName = "Account";

    std::string accountnumber() const { return stringForKey("accountnumber"); }
    void setAccountnumber(const std::string& v) { setValueForKey("accountnumber", v); }
    std::string accountcode() const { return stringForKey("accountcode"); }
    void setAccountcode(const std::string& v) { setValueForKey("accountcode", v); }
    std::string name() const { return stringForKey("name"); }
    void setName(const std::string& v) { setValueForKey("name", v); }
    bool defaultaccount() const { return boolForKey("defaultaccount"); }
    void setDefaultaccount(bool v) { setValueForKey("defaultaccount", v); }
};

#pragma once

#include "platform/store/ManagedObject.h"

#include <cstdint>
#include <string>

// One saved entry: a number the user used before, an optional name, and its kind.
class NumberStorage : public platform::ManagedObject {
public:
    static constexpr const char* kEntityName = "NumberStorage";
    enum Type : std::int16_t { Card = 0, AccountNumber = 1, IBAN = 2, Loan = 3, Bill = 4 };

    std::string number() const { return stringForKey("number"); }
    void setNumber(const std::string& v) { setValueForKey("number", v); }
    // "" when the entry was saved without a name.
    std::string name() const { return stringForKey("name"); }
    bool hasName() const { return !platform::isNull(valueForKey("name")); }
    void setName(const std::string& v) { setValueForKey("name", v); }
    std::int64_t type() const { return int64ForKey("type"); }
    void setType(std::int64_t v) { setValueForKey("type", v); }
};

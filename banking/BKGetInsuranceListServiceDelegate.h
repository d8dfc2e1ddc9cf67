#pragma once

#include "banking/BKInsuranceList.h"
#include "core/BKServiceDelegate.h"

#include <string>
#include <vector>

class BKGetInsuranceListService;

// Hears what "gil" brought: the insurance types, or a text. Each reply ends in exactly one of the two.
class BKGetInsuranceListServiceDelegate : public virtual BKServiceDelegate {
public:
    // The types in the bank's order of first mention; also when the list is empty.
    virtual void getInsuranceListServiceSuccessWithInsurances(BKGetInsuranceListService&,
                                                              const BKInsuranceList& insurances) {
        std::vector<std::string> pairs;
        for (const auto& type : insurances) {
            pairs.push_back(type.identifier + "," + type.name);
        }
        serviceHeard("getInsuranceListServiceSuccessWithInsurances", {BKHeard(pairs)});
    }
    // The bank's text, an HTTP failure's text or "ERR_BAD_FORMAT": the caller that waits for the list
    // must stop waiting and show it.
    virtual void getInsuranceListServiceWithString(BKGetInsuranceListService&, const std::string& text) {
        serviceHeard("getInsuranceListServiceWithString", {text});
    }
};

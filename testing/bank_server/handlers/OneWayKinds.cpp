/*
 * Helpers for one-way services kept in BankData: they recognise the kind words, name a kind for
 * the client's string table, and remove an account's services by kind.
 */
#include "testing/bank_server/handlers/OneWayKinds.h"

#include <algorithm>

namespace test_bank {

bool isOneWayKind(std::string_view word) {
    return word == "max" || word == "spl" || word == "trn";
}

std::string oneWayKindKey(std::string_view kind) {
    return "srv.kind." + (kind.empty() ? std::string("all") : std::string(kind));
}

std::size_t stopOneWayServices(BankData& data, std::string_view accountNumber, std::string_view kind) {
    return std::erase_if(data.oneWayServices, [&](const OneWayService& service) {
        return service.accountNumber == accountNumber && (kind.empty() || service.kind == kind);
    });
}

} // namespace test_bank

#pragma once

#include "core/BKService.h"

#include <optional>
#include <string>
#include <vector>

// The shape shared by the commands whose data reply carries the customer's account list ("new", "rmv",
// "def", "lif"): the base parses the reply; a data reply is worded by the command's successText and
// its list replaces every `Account` row in one save (a replay of a stored reply leaves the rows alone);
// a data reply that lacks its text or does not fit the list's layout becomes "ERR_BAD_FORMAT" and
// changes nothing. The text is complete before the command tells its delegate.
class BKAccountListService : public BKService {
public:
    void responseData(const std::vector<std::uint8_t>& data) final;

protected:
    BKAccountListService() = default;

    // The text of a data reply, or nothing when the reply lacks what the text needs.
    virtual std::optional<std::string> successText() const = 0;
    // Tells the command's own delegate (if alive) the parsed message.
    virtual void reportToDelegate() = 0;

    // The localised message key used as a format over the first message parameter (which must be
    // there) and, when `second` says so and the second parameter is there and not empty, over both.
    enum class SecondParameter { Ignored, UsedWhenPresent };
    std::optional<std::string> messageKeyWordedWithParameters(SecondParameter second) const;
};

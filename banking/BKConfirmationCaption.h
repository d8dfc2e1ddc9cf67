#pragma once

#include <string>
#include <string_view>

// The caption over a confirmation's password rows: the transfer as the bank's inquiry worded it, then,
// on a line of its own, what the customer types to confirm it, the text of `entryRequestKey`
// (BKTransferConfirmation::entryRequestKey).
std::string BKConfirmationCaption(const std::string& wordedTransfer, std::string_view entryRequestKey);

// How far such a caption stays from each side of the screen.
inline constexpr double kBKConfirmationCaptionInset = 10;

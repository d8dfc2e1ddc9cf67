#pragma once

#include "ui/BKTableViewController.h"

#include <optional>
#include <string>

// The one receipt of every money transfer (storyboard identifier "transferReceiptTableViewController").
// A confirmation screen makes it from its storyboard when its execution command reports a booked
// transfer, sets the values below and pushes it. It shows where the money came from and went to, the
// destination's owner, the amount, the trace number and the time, and offers three actions: share a
// picture of the receipt, send `smsContent` as a text message, and save the destination as a named
// saved entry. It sends nothing to the server. Main thread only.
class BKTransferReceiptTableViewController : public BKTableViewController {
public:
    // The kinds of source and destination; also the saved-entry type of a saved destination.
    enum TransferKind : int { kCard = 0, kAccount = 1, kIBAN = 2, kFacility = 3 };

    BKTransferReceiptTableViewController() : BKTableViewController(platform::TableViewStyle::Grouped) {}
    std::string className() const override { return "BKTransferReceiptTableViewController"; }

    // Set by the caller before the push.
    int srcTransferType() const { return srcTransferType_; }
    void setSrcTransferType(int kind) { srcTransferType_ = kind; }
    int destTransferType() const { return destTransferType_; }
    void setDestTransferType(int kind) { destTransferType_ = kind; }
    // A 16-digit card, a 13-digit account or facility number, or "IR" and the 24 digits of an IBAN.
    const std::string& source() const { return source_; }
    void setSource(std::string number) { source_ = std::move(number); }
    const std::string& destination() const { return destination_; }
    void setDestination(std::string number) { destination_ = std::move(number); }
    // Unset or empty shows "-".
    const std::optional<std::string>& ownerName() const { return ownerName_; }
    void setOwnerName(std::optional<std::string> name) { ownerName_ = std::move(name); }
    // The amount as the command worded it.
    const std::string& amount() const { return amount_; }
    void setAmount(std::string text) { amount_ = std::move(text); }
    // The time as the caller formatted it; unset means now.
    const std::optional<std::string>& time() const { return time_; }
    void setTime(std::optional<std::string> text) { time_ = std::move(text); }
    const std::string& traceNo() const { return traceNo_; }
    void setTraceNo(std::string trace) { traceNo_ = std::move(trace); }
    // The body the text-message action offers; unset means an empty body.
    const std::optional<std::string>& smsContent() const { return smsContent_; }
    void setSmsContent(std::optional<std::string> text) { smsContent_ = std::move(text); }

private:
    int srcTransferType_ = kAccount;
    int destTransferType_ = kAccount;
    std::string source_;
    std::string destination_;
    std::optional<std::string> ownerName_;
    std::string amount_;
    std::optional<std::string> time_;
    std::string traceNo_;
    std::optional<std::string> smsContent_;
};

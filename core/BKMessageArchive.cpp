#include "core/BKMessageArchive.h"

#include "core/model/Message.h"
#include "platform/foundation/Log.h"
#include "platform/store/ManagedObjectContext.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

constexpr std::array<std::string_view, 1> kNeverArchived = {"BKGetInsuranceListService"};

constexpr std::array<std::pair<std::string_view, std::int64_t>, 17> kTypes = {{
    {"BKAccountBillPaymentStepOneService", 2},
    {"BKAccountBillPaymentStepTwoService", 2},
    {"BKCardBillPaymentStepOneService", 2},
    {"BKCardBillPaymentStepTwoService", 2},
    {"BKPayaTransferStepOneBankService", 3},
    {"BKTransferPayaStepTwoService", 3},
    {"BKTransferFromAccountToCardStepOneService", 3},
    {"BKTransferFromAccountToCardStepTwoService", 3},
    {"BKTransferToAnotherAccountStepOneService", 3},
    {"BKTransferToAnotherAccountStepTwoService", 3},
    {"BKTransferToMobileStepOneService", 3},
    {"BKTransferToMobileStepTwoService", 3},
    {"BKTransferCardtoCardStepOneService", 3},
    {"BKTransferCardtoCardStepTwoService", 3},
    {"BKCardSimChargeService", 4},
    {"BKAccountSimChargeService", 4},
    {"BKCardChargeTopupService", 4},
}};

constexpr std::string_view kCardToCardStepTwo = "BKTransferCardtoCardStepTwoService";

} // namespace

bool BKMessageArchive::isArchived(std::string_view className) {
    return std::find(kNeverArchived.begin(), kNeverArchived.end(), className) == kNeverArchived.end();
}

std::int64_t BKMessageArchive::typeForClassName(std::string_view className) {
    for (const auto& [name, type] : kTypes) {
        if (name == className) {
            return type;
        }
    }
    return 0;
}

std::string BKMessageArchive::archivedClassName(std::string_view className, std::string_view destName) {
    std::string name(className);
    if (className == kCardToCardStepTwo) {
        name.append("+destName=").append(destName);
    }
    return name;
}

BKArchiving BKMessageArchive::archivingForClassName(std::string_view className) {
    if (!isArchived(className)) {
        return BKArchiving::never();
    }
    BKArchiving archiving = BKArchiving::as(typeForClassName(className));
    archiving.withDestinationName = className == kCardToCardStepTwo;
    return archiving;
}

bool BKMessageArchive::archiveReply(platform::ManagedObjectContext* context, std::string_view className,
                                    std::string_view destName, std::span<const std::uint8_t> body,
                                    std::int64_t httpStatus, platform::Date when) {
    BKCommandFacts facts(className, "");
    facts.archiving = archivingForClassName(className);
    return archiveReply(context, facts, destName, body, httpStatus, when);
}

bool BKMessageArchive::archiveReply(platform::ManagedObjectContext* context, const BKCommandFacts& facts,
                                    std::string_view destName, std::span<const std::uint8_t> body,
                                    std::int64_t httpStatus, platform::Date when) {
    if (context == nullptr) {
        return false;
    }
    auto row = context->insertNewObjectForEntityForName<Message>(Message::kEntityName);
    if (row == nullptr) {
        return false;
    }
    row->setStatuscode(static_cast<std::int16_t>(httpStatus));
    row->setMessage(std::vector<std::uint8_t>(body.begin(), body.end()));
    row->setActiondate(when);
    std::string name(facts.className);
    if (facts.archiving.withDestinationName) {
        name.append("+destName=").append(destName);
    }
    row->setClassname(name);
    platform::log("archived a reply of " + std::string(facts.className));
    const std::int64_t type = facts.archiving.type;
    if (type != 0) {
        row->setType(type);
    }
    platform::Error error;
    return context->save(&error);
}

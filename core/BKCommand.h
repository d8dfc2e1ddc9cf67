#pragma once

#include "core/BKCommandFacts.h"
#include "core/BKLocalization.h"
#include "core/BKReply.h"
#include "core/BKService.h"
#include "core/BKServiceRegistry.h"
#include "core/BKShownReplyText.h"
#include "core/BKTracedText.h"

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

// A decoded value that states the trace the bank booked its order under: a member `std::string trace`.
template <class Value>
concept BKStatesTrace = std::same_as<decltype(Value::trace), std::string>;

// The one shape of a server command. A command class derives from BKCommand<itself, its delegate
// protocol> and states, in its own header:
//
//   static constexpr auto kFacts = BKCommandFacts("BKSomeService", "word");   // + .withoutVersion() ...
//   std::vector<std::string> requestFields() const;          // its fields, in the server's order
//   BKDecoded<V> decode(const BKReply& reply) const;         // pure: the reply's value or error
//
// and how the outcome reaches its delegate, one of:
//
//   static constexpr auto kDelegateMessage = &Delegate::someServiceSeccessWithString;
//                     // the message gets the text shown: the error's, or the value's (V is a text or
//                     // a BKTracedText, or the class gives shownText below)
//   void report(Delegate& delegate, const BKDecoded<V>& decoded);   // anything else
//
// A command whose facts say it books an order also states whom the order moves money between, once:
//
//   BKOrderParties orderParties() const;                     // source, destination, amount
//
// which the base notes before the order leaves (BKService::statedOrderParties); in its facts the keys the
// bank refuses it with (`.refusedWith(keys)`), which alone settle it as not booked when they come with a
// status 400 or 500; and decodes to a value that states the trace the bank booked it under in one
// member, `std::string trace` ("" only when the bank's reply holds none; BKTracedText for a reply shown
// as one text), which the base keeps with the order's outcome (BKService::settleOrderByReply). A booking
// command without any of them does not compile.
//
// and, when a decoded reply changes something on the device, `bool apply(const V& value)`: run only
// for a fresh reply (never for a replay); false turns the outcome into "ERR_NOT_SAVED", or into what the
// class's `std::string notSavedText() const` answers when it gives one (words of its own: what the bank
// has done that the device lags behind, or why the save failed). A class that
// shows its decoded value through properties of its own gives `void keep(const V& value)`, run for
// every decoded value, fresh or replayed, before the delegate is told. A class
// whose reply text is worth keeping for a replay as something else than the value or the error may
// also give `std::string shownText(const V& value) const`.
//
// A command whose request names one of her accounts by its `accountcode` (the type letter and digit an
// account list gave it) says which of its members holds that code, after the member:
//
//   static constexpr auto kAccountCodeField = &BKSomeService::accountCode_;
//
// so that the base refuses the request when two of her accounts hold the code (BKSendResult::
// SharedAccountCode), whatever screen, step or replay filled it. A command naming an account by its
// 13-digit number states none.
//
// The texts the base hands the delegate (the error's text, the shown text, parsedMessage()) are mended and
// bounded by BKShownReplyText; a value's own texts that a report() hands on are the command's to mend.
//
// The base supplies create(), className(), the typed delegate and the registry entry (kFacts). The
// constructor of a command class is private, with `friend BKCommand;`, so every command is made by
// create(), which prepares its connection once the object is owned.
template <class Command, class Delegate> class BKCommand : public BKService {
public:
    using DelegateType = Delegate;

    // A new command, ready to be filled and sent. Arguments go to the class's constructor (commands
    // that send one of several words take the choice here and set their word when made).
    template <class... Arguments> static std::shared_ptr<Command> create(Arguments&&... arguments) {
        return finishCreation(std::shared_ptr<Command>(new Command(std::forward<Arguments>(arguments)...)));
    }

    const BKCommandFacts& facts() const final { return Command::kFacts; }
    std::string_view className() const final { return Command::kFacts.className; }

    std::optional<BKOrderParties> statedOrderParties() const final {
        if constexpr (Command::kFacts.booksOrder) {
            static_assert(
                requires(const Command& c) {
                    { c.orderParties() } -> std::same_as<BKOrderParties>;
                },
                "a command that books an order states its parties: BKOrderParties orderParties() const");
            static_assert(!Command::kFacts.bankRefusals.empty(),
                          "a command that books an order names the keys the bank refuses it with: "
                          "BKCommandFacts::refusedWith");
            return self().orderParties();
        } else {
            return std::nullopt;
        }
    }

    std::optional<std::string> accountCodeSent() const final {
        if constexpr (requires { Command::kAccountCodeField; }) {
            return self().*Command::kAccountCodeField;
        } else {
            return std::nullopt;
        }
    }
    bool setAccountCodeSent(std::string code) final {
        if constexpr (requires { Command::kAccountCodeField; }) {
            mutableSelf().*Command::kAccountCodeField = std::move(code);
            return true;
        } else {
            (void)code;
            return false;
        }
    }

    // The delegate if it is alive and implements the command's protocol.
    std::shared_ptr<Delegate> delegate() const { return delegateAs<Delegate>(); }
    // Kept weakly.
    void setDelegate(std::weak_ptr<Delegate> delegate) { BKService::setDelegate(std::move(delegate)); }

protected:
    // The command sends the word of its facts unless its own constructor sets another (or none, for a
    // choice that has no word, which the request builder then refuses). The way each command moves money
    // is a fact the registry of commands holds: the base is handed it for its orders.
    BKCommand() : BKService(BKServiceRegistry::shared()) {
        setCommandName(std::string(Command::kFacts.commandWord));
    }

private:
    std::vector<std::string> requestFieldsInOrder() const final { return self().requestFields(); }

    void handleReply(const BKReply& reply) final {
        auto decoded = self().decode(reply);
        using Value = typename decltype(decoded)::ValueType;
        // What the bank itself answered, before the device had a say (a booked order that could not
        // be stored on the device is still booked, under its trace).
        const std::optional<BKReplyError> bankError =
            decoded ? std::nullopt : std::optional<BKReplyError>(decoded.error());
        std::string bookedTrace;
        if constexpr (Command::kFacts.booksOrder) {
            static_assert(BKStatesTrace<Value>,
                          "a command that books an order decodes to a value that states the bank's trace: "
                          "a member std::string trace (BKTracedText for a reply shown as one text)");
            if (decoded) {
                bookedTrace = decoded.value().trace;
            }
        }
        if constexpr (requires(Command & c, const Value& v) { c.apply(v); }) {
            if (decoded && !isManualParseMessage() && !mutableSelf().apply(decoded.value())) {
                decoded = notSavedError();
            }
        }
        if constexpr (requires(Command & c, const Value& v) { c.keep(v); }) {
            if (decoded) {
                mutableSelf().keep(decoded.value());
            }
        }
        // The screen is shown the bank's words mended and bounded (a reply is outside input: a control
        // character, a direction override or a megabyte of text must not reach an alert), the lines a
        // text composed around the reply's fields puts between them kept.
        if (!decoded) {
            decoded = BKReplyError{decoded.error().kind,
                                   BKShownReplyText(decoded.error().text, kBKShownReplyErrorCharacters)};
        }
        setReplyDecodedToError(!decoded);
        setParsedMessage(BKShownReplyText(shownTextOf(decoded), kBKShownReplyTextCharacters));
        if (settleOrderByReply(reply, bankError ? &*bankError : nullptr, bookedTrace)) {
            reportOutcome([this] {
                if (const auto receiver = BKService::delegate()) {
                    receiver->serviceOrderOutcomeUnknown(*this);
                }
            });
            return;
        }
        reportOutcome([this, decoded = std::move(decoded)] {
            const auto receiver = delegate();
            if (receiver == nullptr) {
                return;
            }
            if constexpr (requires(Command & c) { c.report(*receiver, decoded); }) {
                mutableSelf().report(*receiver, decoded);
            } else {
                static_assert(
                    std::is_same_v<Value, std::string> || std::is_same_v<Value, BKTracedText> ||
                        requires(const Command& c, const Value& v) { c.shownText(v); },
                    "a command whose value is not a text reports through report()");
                ((*receiver).*Command::kDelegateMessage)(mutableSelf(), parsedMessage());
            }
        });
    }

    BKReplyError notSavedError() const {
        if constexpr (requires(const Command& c) { c.notSavedText(); }) {
            return BKReplyError::message(self().notSavedText());
        } else {
            return BKReplyError::notSaved();
        }
    }

    template <class Value> std::string shownTextOf(const BKDecoded<Value>& decoded) const {
        if (!decoded) {
            return decoded.error().text;
        }
        if constexpr (requires(const Command& c, const Value& v) { c.shownText(v); }) {
            return self().shownText(decoded.value());
        } else if constexpr (std::is_same_v<Value, std::string>) {
            return decoded.value();
        } else if constexpr (std::is_same_v<Value, BKTracedText>) {
            return decoded.value().text;
        } else {
            return parsedMessage();
        }
    }

    const Command& self() const { return static_cast<const Command&>(*this); }
    Command& mutableSelf() { return static_cast<Command&>(*this); }
};

/*
 * Builds the store model by adding each entity in turn, with its attributes and a factory that
 * makes rows of its class. An entity the model refuses is logged and skipped; the remaining
 * entities are still added, and the model is returned either way. Callers get it as a pointer to
 * const, so no entity can be added after this function returns.
 */
#include "core/model/VellumarModel.h"

#include "core/model/Account.h"
#include "core/model/Message.h"
#include "core/model/NumberStorage.h"
#include "core/model/OneWayService.h"
#include "core/model/OrderNote.h"
#include "core/model/Setting.h"
#include "platform/foundation/Log.h"
#include "platform/store/ManagedObjectModel.h"

using platform::AttributeDescription;
using platform::AttributeType;
using platform::EntityDescription;

std::shared_ptr<const platform::ManagedObjectModel> makeVellumarModel() {
    auto model = std::make_shared<platform::ManagedObjectModel>();
    // Each call gets a fresh Error, so one entity's failure text never carries over to the next; a
    // failure is logged, not thrown.
    const auto add = [&](EntityDescription entity) {
        platform::Error error;
        if (!model->addEntity(std::move(entity), &error))
            platform::log("store model: " + error.description);
    };

    // The colours are Binary because Setting stores them as encoded bytes; the Int16 and Boolean
    // attributes default to 0 and false, and the strings have no default.
    add(EntityDescription(Setting::kEntityName,
                          {
                              {"fontcolor", AttributeType::Binary},
                              {"backgroundcolor", AttributeType::Binary},
                              {"menucolor", AttributeType::Binary},
                              {"navigationcolor", AttributeType::Binary},
                              {"navigationfontcolor", AttributeType::Binary},
                              {"language", AttributeType::Int16, std::int64_t{0}},
                              {"fontsize", AttributeType::Int16, std::int64_t{0}},
                              {"version", AttributeType::String},
                              {"isregister", AttributeType::Boolean, false},
                              {"silent", AttributeType::Int16, std::int64_t{0}},
                              {"code", AttributeType::String},
                              {"mobilenumber", AttributeType::String},
                              {"imei", AttributeType::String},
                          },
                          EntityDescription::factoryFor<Setting>()));
    add(EntityDescription(Account::kEntityName,
                          {
                              {"accountnumber", AttributeType::String},
                              {"accountcode", AttributeType::String},
                              {"name", AttributeType::String},
                              {"defaultaccount", AttributeType::Boolean, false},
                          },
                          EntityDescription::factoryFor<Account>()));
    add(EntityDescription(Message::kEntityName,
                          {
                              // The inbox lists replies newest first, a page at a time.
                              {"actiondate", AttributeType::Date, platform::NullValue{}, true},
                              {"classname", AttributeType::String},
                              {"message", AttributeType::Binary},
                              {"statuscode", AttributeType::Int16, std::int64_t{0}},
                              {"type", AttributeType::Int16, std::int64_t{0}},
                          },
                          EntityDescription::factoryFor<Message>()));
    // A type left unset reads 0, which NumberStorage::Type names Card; name has no default, which
    // is what hasName tests for.
    add(EntityDescription(NumberStorage::kEntityName,
                          {
                              {"number", AttributeType::String},
                              {"name", AttributeType::String},
                              {"type", AttributeType::Int16, std::int64_t{0}},
                          },
                          EntityDescription::factoryFor<NumberStorage>()));
    // The attribute list is empty: rows of this entity hold no columns of their own.
    add(EntityDescription(OneWayService::kEntityName, {}, EntityDescription::factoryFor<OneWayService>()));
    // The column names and their order come from the OrderNoteColumn enum through
    // OrderNote::attributes, not from a list written here.
    add(EntityDescription(OrderNote::kEntityName, OrderNote::attributes(),
                          EntityDescription::factoryFor<OrderNote>()));
    // Returned even when an add failed, with only the entities the model accepted.
    return model;
}

#pragma once

#include "platform/store/ManagedObject.h"

// An entity that the one-way service commands fetch whole and discard; nothing reads or writes its
// attributes.
class OneWayService : public platform::ManagedObject {
public:
    static constexpr const char* kEntityName = "OneWayService";
};

#pragma once

#include <memory>
#include <string>

namespace platform {
class ManagedObjectModel;
}

// The application's one store model, "Vellumar": the entities Setting, Account, Message,
// NumberStorage, OneWayService and
// OrderNote (see their headers), and the file it lives in.
std::shared_ptr<const platform::ManagedObjectModel> makeVellumarModel();

// "Vellumar2V5.6.sqlite", in the application's documents directory.
inline constexpr const char* kVellumarStoreFileName = "Vellumar2V5.6.sqlite";

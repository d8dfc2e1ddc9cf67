#pragma once

namespace platform {

class BackgroundStoreWriter;
class EntityDescription;
class ManagedObject;
class ManagedObjectContext;
class ManagedObjectModel;
class PersistentStoreCoordinator;
class Predicate;
struct AttributeDescription;
struct FetchRequest;
struct SortDescriptor;

} // namespace platform

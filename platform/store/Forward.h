/*
 * Names the store's classes and structs without their definitions, so headers can refer to them
 * cheaply.
 */
#pragma once

namespace platform {

class BackgroundStoreWriter;
class BackgroundWriteFailureObserver;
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

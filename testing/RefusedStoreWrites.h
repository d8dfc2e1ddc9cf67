#pragma once

#include <string>

namespace testing_support {

// Makes every write of one kind ("INSERT", "UPDATE" or "DELETE") to an entity's table in the store
// file fail, as a full disk would, until allowStoreWrites. The refusal is a trigger in the file itself,
// so every connection meets it, the application's own included. SQLite reports it as a constraint, so
// the background writer takes it for a row the store refuses, never to be written; testing/FullDisk.h
// makes a failure the writer waits out.
void refuseStoreWrites(const std::string& storePath, const std::string& entity,
                       const std::string& operation = "INSERT");
void allowStoreWrites(const std::string& storePath, const std::string& entity,
                      const std::string& operation = "INSERT");

} // namespace testing_support

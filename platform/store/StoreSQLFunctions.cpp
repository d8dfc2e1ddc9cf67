#include "platform/store/StoreSQLFunctions.h"

#include "platform/store/SQLiteValueCodec.h"
#include "platform/store/StringPrefixMatcher.h"
#include "platform/store/ValueComparison.h"

#include <optional>
#include <string_view>

namespace platform {

namespace {

constexpr int kFunctionFlags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_DIRECTONLY;

std::optional<AttributeType> attributeTypeArgument(sqlite3_value* value) {
    if (sqlite3_value_type(value) != SQLITE_INTEGER) {
        return std::nullopt;
    }
    const sqlite3_int64 code = sqlite3_value_int64(value);
    if (code < static_cast<int>(AttributeType::String) || code > static_cast<int>(AttributeType::Binary)) {
        return std::nullopt;
    }
    return static_cast<AttributeType>(code);
}

std::string_view textArgument(sqlite3_value* value) {
    const auto* text = sqlite3_value_text(value);
    const int length = sqlite3_value_bytes(value);
    if (text == nullptr || length <= 0) {
        return {};
    }
    return {reinterpret_cast<const char*>(text), static_cast<std::size_t>(length)};
}

void equalsFunction(sqlite3_context* context, int argumentCount, sqlite3_value** arguments) {
    if (argumentCount != 4) {
        sqlite3_result_error(context, "store_equals takes 4 arguments", -1);
        return;
    }
    const auto columnType = attributeTypeArgument(arguments[1]);
    const auto constantType = attributeTypeArgument(arguments[3]);
    if (!columnType || !constantType) {
        sqlite3_result_error(context, "store_equals: bad attribute type", -1);
        return;
    }
    const bool equal = predicateValuesEqual(decodeAttributeValue(arguments[0], *columnType),
                                            decodeAttributeValue(arguments[2], *constantType));
    sqlite3_result_int(context, equal ? 1 : 0);
}

void deleteMatcher(void* matcher) {
    delete static_cast<StringPrefixMatcher*>(matcher);
}

void beginsWithFunction(sqlite3_context* context, int argumentCount, sqlite3_value** arguments) {
    if (argumentCount != 3) {
        sqlite3_result_error(context, "store_begins_with takes 3 arguments", -1);
        return;
    }
    // The column is read exactly as a fetched object would hold it, so that NULL (and only NULL)
    // fails every prefix here as it does in memory.
    const AttributeValue column = decodeAttributeValue(arguments[0], AttributeType::String);
    const auto* text = std::get_if<std::string>(&column);
    if (text == nullptr || sqlite3_value_type(arguments[1]) != SQLITE_TEXT) {
        sqlite3_result_int(context, 0);
        return;
    }
    // The prefix and options are the same for every row of a statement: the prepared matcher is
    // kept with the prefix argument and reused until SQLite lets go of it.
    auto* matcher = static_cast<StringPrefixMatcher*>(sqlite3_get_auxdata(context, 1));
    if (matcher == nullptr) {
        const auto options = static_cast<StringCompareOptions>(sqlite3_value_int(arguments[2]) & 3);
        matcher = new StringPrefixMatcher(textArgument(arguments[1]), options);
        sqlite3_set_auxdata(context, 1, matcher, deleteMatcher);
        // SQLite may have freed the matcher at once (out of memory); fetch it back to know.
        matcher = static_cast<StringPrefixMatcher*>(sqlite3_get_auxdata(context, 1));
        if (matcher == nullptr) {
            sqlite3_result_error_nomem(context);
            return;
        }
    }
    sqlite3_result_int(context, matcher->matches(*text) ? 1 : 0);
}

} // namespace

int registerStoreSQLFunctions(sqlite3* database) {
    const int result = sqlite3_create_function_v2(database, kStoreEqualsFunction, 4, kFunctionFlags, nullptr,
                                                  equalsFunction, nullptr, nullptr, nullptr);
    if (result != SQLITE_OK) {
        return result;
    }
    return sqlite3_create_function_v2(database, kStoreBeginsWithFunction, 3, kFunctionFlags, nullptr,
                                      beginsWithFunction, nullptr, nullptr, nullptr);
}

} // namespace platform

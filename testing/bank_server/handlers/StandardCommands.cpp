#include "testing/bank_server/CommandTable.h"
#include "testing/bank_server/handlers/CommandHandlers.h"

namespace test_bank {

CommandTable standardCommands() {
    static const CommandSpec commands[] = {
        {"vrs", FieldForm::Blanks, VersionSuffix::Required, Caller::Customer, handleCheckVersion},
        {"lgt", FieldForm::Blanks, VersionSuffix::Required, Caller::Customer, handleLogout},
    };
    CommandTable table;
    for (const CommandSpec& command : commands) {
        table.add(command);
    }
    return table;
}

} // namespace test_bank

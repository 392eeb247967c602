/*
 * QUndoStack calls redo as soon as the command is pushed, so apply receives the after list then
 * too.
 */
#include "gui/exclusions_change_command.h"

namespace sonara4 {

ExclusionsChangeCommand::ExclusionsChangeCommand(const QString& text, std::vector<ExcludedPeriodMark> before,
                                                 std::vector<ExcludedPeriodMark> after, Apply apply)
    : QUndoCommand(text), m_before(std::move(before)), m_after(std::move(after)), m_apply(std::move(apply))
{
}

}  // namespace sonara4

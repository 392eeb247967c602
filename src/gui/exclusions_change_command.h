#pragma once

#include <QtGui/QUndoCommand>

#include <functional>
#include <vector>

#include "data/marks_file.h"

namespace sonara4 {

// One change of a report's excluded periods (an exclusion marked, renamed or removed) on the
// undo stack: it holds the list before and after and hands either to apply.
class ExclusionsChangeCommand : public QUndoCommand {
public:
    using Apply = std::function<void(const std::vector<ExcludedPeriodMark>&)>;
    ExclusionsChangeCommand(const QString& text, std::vector<ExcludedPeriodMark> before,
                            std::vector<ExcludedPeriodMark> after, Apply apply);

    void undo() override { m_apply(m_before); }
    void redo() override { m_apply(m_after); }

private:
    std::vector<ExcludedPeriodMark> m_before;
    std::vector<ExcludedPeriodMark> m_after;
    Apply m_apply;
};

}  // namespace sonara4

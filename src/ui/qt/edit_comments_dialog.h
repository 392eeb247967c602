#pragma once

#include <string>

#include <QtWidgets/QDialog>

#include "app/user_prompts.h"

namespace sonara4 {

class CCommentEdit;
class SectionIndex;

// "Edit Comments": shows the comments of the session file and, on OK, stores the edited
// text in it, broken into lines of 100 characters. The text field is named comments.
class CViewEditCommentsDlg : public QDialog {
    Q_OBJECT
public:
    // sessionFile: the data file (m_strSessionFile); workDir: the working folder that holds
    // the scratch file; index: the section index of the loaded file, invalidated on OK.
    CViewEditCommentsDlg(std::string sessionFile, std::string workDir, IUserPrompts& prompts,
                         SectionIndex* index = nullptr, QWidget* parent = nullptr);

    void accept() override;

private:
    std::string m_strSessionFile;
    std::string m_strWorkDir;
    IUserPrompts& m_prompts;
    SectionIndex* m_index;
    CCommentEdit* m_edit;
};

}  // namespace sonara4

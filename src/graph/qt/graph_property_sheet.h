#pragma once

#include <QtGui/QColor>
#include <QtWidgets/QDialog>

#include <functional>
#include <optional>

class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;

namespace sonara4 {

class AxisPageData;
class CGraphComboBox;
class GraphsPageData;

// The Axis page: title, unit ("UOM") and precision (0..10) of the x axis and the y axis, and
// "Time axis" (clock / elapsed / samples) when the graph offers several x axes.
class CAxisPropertyPage : public QWidget {
public:
    CAxisPropertyPage(AxisPageData& data, QWidget* parent = nullptr);
    // Writes the edits into the page data.
    void Commit();
    QLineEdit* m_pXTitle;
    QLineEdit* m_pXUnit;
    QSpinBox* m_pXPrecision;
    QLineEdit* m_pYTitle;
    QLineEdit* m_pYUnit;
    QSpinBox* m_pYPrecision;
    QComboBox* m_pTimeAxis = nullptr;  // only when the graph offers x axes

private:
    AxisPageData& m_data;
};

// The Graphs page: choose a graph, change its colour and title, hide or show it, show all.
// It edits the page's copies only.
class CGraphicsPropertyPage : public QWidget {
public:
    CGraphicsPropertyPage(GraphsPageData& data, QWidget* parent = nullptr);

    // The colour dialog and the title prompt; tests put their own answers here.
    std::function<std::optional<QColor>(const QColor&)> m_chooseColor;
    std::function<std::optional<QString>(const QString&)> m_promptTitle;

    void OnSelectionChanged(int index);
    void OnColor();
    void OnTitle();
    void OnHide();
    void OnShowAll();

    CGraphComboBox* m_pCombo;
    QLineEdit* m_pTitle;
    QPushButton* m_pColorButton;
    QPushButton* m_pTitleButton;
    QPushButton* m_pHideButton;
    QPushButton* m_pShowAllButton;

private:
    void RefreshItem();
    GraphsPageData& m_data;
};

// A small dialog "Title" with one edit, OK and Cancel.
class CGraphTitlePrompt : public QDialog {
public:
    CGraphTitlePrompt(const QString& title, QWidget* parent = nullptr);
    QString Title() const;

private:
    QLineEdit* m_pEdit;
};

// The graph property sheet ("Properties"): the pages the graph-family windows contribute, OK
// and Cancel.
class GraphPropertySheet : public QDialog {
public:
    explicit GraphPropertySheet(QWidget* parent = nullptr);
    void AddAxisPage(AxisPageData& data);
    void AddGraphsPage(GraphsPageData& data);
    // With OK, the pages write their edits into their data before it is applied.
    void CommitPages(bool accepted);

    QTabWidget* Tabs() const { return m_tabs; }
    CAxisPropertyPage* AxisPage() const { return m_axisPage; }
    CGraphicsPropertyPage* GraphsPage() const { return m_graphsPage; }

private:
    QTabWidget* m_tabs;
    CAxisPropertyPage* m_axisPage = nullptr;
    CGraphicsPropertyPage* m_graphsPage = nullptr;
};

}  // namespace sonara4

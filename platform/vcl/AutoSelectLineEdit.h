// A line edit that selects its whole text when it gets the focus by any means but a
// click, as an edit box with AutoSelect does.
#ifndef TARNWICK_VCL_AUTO_SELECT_LINE_EDIT_H
#define TARNWICK_VCL_AUTO_SELECT_LINE_EDIT_H

#include <QLineEdit>

#include <functional>

class AutoSelectLineEdit : public QLineEdit {
public:
    explicit AutoSelectLineEdit(std::function<bool()> autoSelect);

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    std::function<bool()> autoSelect_;
};

#endif

#pragma once

#include "forms/Form.h"

namespace pakta {

// The borderless "Well Done!" dialog that a cleared board brings up, with applause.
class frm_win : public Form {
    Q_OBJECT
public:
    frm_win();

    void btn_OK_Click();
    // Where the applause is played from.
    static QString ApplausePath();

protected:
    void Form_Load() override;
    void Form_Activate() override;
};

}  // namespace pakta

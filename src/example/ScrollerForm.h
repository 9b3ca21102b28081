#pragma once

#include "forms/Form.h"

namespace pakta {

// The example viewer: the example picture in a frame with a vertical scroll bar.
class ScrollerForm : public Form {
    Q_OBJECT
public:
    ScrollerForm();

protected:
    void Form_Load() override;
};

}  // namespace pakta

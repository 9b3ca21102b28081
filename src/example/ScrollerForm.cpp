#include "example/ScrollerForm.h"

#include "forms/Definitions.h"

namespace pakta {

ScrollerForm::ScrollerForm()
    : Form(ScrollerForm_Definition())
{
}

void ScrollerForm::Form_Load()
{
}

}  // namespace pakta

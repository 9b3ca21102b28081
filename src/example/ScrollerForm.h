#pragma once

#include "forms/Form.h"

#include <QPixmap>
#include <QString>

namespace pakta {

class PictureBox;
class VScrollBar;

// The example viewer: the example picture in a frame with a vertical scroll bar.
class ScrollerForm : public Form {
    Q_OBJECT
public:
    ScrollerForm();

    void vbarScroller_Change();
    void vbarScroller_Scroll();

    // Where the example picture is read from.
    static QString ExamplePicturePath();
    // Pictures with more pixels than this are refused rather than decoded.
    static constexpr qint64 kMaxPicturePixels = 16 * 1024 * 1024;
    // The picture in a file, or a null pixmap when it is missing, not a picture, or too big.
    static QPixmap LoadExamplePicture(const QString& path);

protected:
    void Form_Load() override;

private:
    void InitScrollRange();

    PictureBox* outer_ = nullptr;
    PictureBox* inner_ = nullptr;
    VScrollBar* bar_ = nullptr;
};

}  // namespace pakta

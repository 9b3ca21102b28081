#pragma once

#include "forms/ControlArray.h"
#include "forms/FormDef.h"
#include "platform/Services.h"

#include <QHash>
#include <QWidget>

#include <memory>

class QAction;
class QEventLoop;
class QMenuBar;

namespace pakta {

class ImageControl;
class PictureBox;
class Label;
class Button;
class TextBox;
class VScrollBar;

// A window built from its definition: its controls are created in the definition's order
// and found by name (and index, for control arrays). Window position and size are twips of
// the outer window, as the definitions and load handlers speak of them; positions inside
// the client area are pixels.
class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(const FormDef& def, QWidget* parent = nullptr);
    ~Form() override;

    const FormDef& Definition() const { return def_; }

    // Outer window position and size in twips.
    float Left() const;
    float Top() const;
    float Width() const;
    float Height() const;
    void SetLeft(float twips);
    void SetTop(float twips);
    void SetWidth(float twips);
    void SetHeight(float twips);
    // Left = (screen width - Width) / 2, Top likewise, in twips: the whole window, frame and
    // title bar included, centred on the whole screen (a negative edge when the screen is smaller).
    void CentreOnScreen();
    // The client area: controls live here, below the menu bar if there is one.
    QWidget* Client() const { return client_; }
    int ScaleWidth() const;
    int ScaleHeight() const;
    void SetScaleModePixels() { scaleModePixels_ = true; }
    bool ScaleModePixels() const { return scaleModePixels_; }
    bool IsMinimized() const { return isMinimized(); }

    QMenuBar* MenuBar() const { return menuBar_; }
    QAction* MenuEntry(const QString& name) const { return menuEntries_.value(name); }

    // Runs the load handler; the owner calls it once, right after construction.
    void Load();
    // Shows the window and runs its activation; modal showing returns once it is unloaded.
    void Show();
    void ShowModal();
    // Closes the window; a modal showing returns.
    void Unload();
    bool IsUnloaded() const { return unloaded_; }

    // Controls by name; nullptr when the definition has none of that name and kind.
    ImageControl* Image(const QString& name) const;
    Label* LabelControl(const QString& name) const;
    Button* ButtonControl(const QString& name) const;
    TextBox* TextBoxControl(const QString& name) const;
    PictureBox* PictureBoxControl(const QString& name) const;
    VScrollBar* ScrollBarControl(const QString& name) const;
    const ControlArray<ImageControl>& ImageArray(const QString& name) const;
    const ControlArray<Button>& ButtonArray(const QString& name) const;
    QWidget* ControlWidget(const QString& name) const { return named_.value(name); }

Q_SIGNALS:
    void Unloaded();

protected:
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    void closeEvent(QCloseEvent* event) override;

private:
    void Build();
    QWidget* CreateControl(const ControlDef& c);
    void ApplyFixedSize(QSize outerPixels);

    FormDef def_;
    QWidget* client_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    QHash<QString, QAction*> menuEntries_;
    QHash<QString, QWidget*> named_;
    QHash<QString, ControlArray<ImageControl>> imageArrays_;
    QHash<QString, ControlArray<Button>> buttonArrays_;
    bool scaleModePixels_ = false;
    bool unloaded_ = false;
    QEventLoop* modalLoop_ = nullptr;
};

// Creates a window of type F, runs its load handler and hands it over.
template <typename F, typename... Args>
std::unique_ptr<F> LoadForm(Args&&... args)
{
    auto form = std::make_unique<F>(std::forward<Args>(args)...);
    form->Load();
    return form;
}

// The frame style the platform layer measures for a window definition's frame.
FrameStyle FrameStyleOf(FrameKind kind);

}  // namespace pakta

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/LinkLabel.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace pakta {

namespace {

class LinkAccessible : public QAccessibleWidget {
public:
    explicit LinkAccessible(LinkLabel* link)
        : QAccessibleWidget(link, QAccessible::Link)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        // Without an accessible name set on the widget, the label's visible text serves as the
        // link's name.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const LinkLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString& name) override
    {
        auto* link = static_cast<LinkLabel*>(widget());
        // A press arriving for a hidden link is dropped, and no signal is sent.
        if (name == pressAction() && link->isVisible())
            Q_EMIT link->pressRequested();
    }
};

QAccessibleInterface* linkAccessibleFactory(const QString& className, QObject* object)
{
    // The match is on the full meta-object class name, namespace included. If the class is renamed
    // or moved, the factory stops matching and the label loses its link role.
    if (className == QLatin1String("pakta::LinkLabel") && object->isWidgetType())
        return new LinkAccessible(static_cast<LinkLabel*>(object));
    return nullptr;
}

}  // namespace

LinkLabel::LinkLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent)
{
    // The function-local static installs the factory once, on the first LinkLabel built, however
    // many labels follow.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(linkAccessibleFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
}

}  // namespace pakta

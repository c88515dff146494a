#pragma once

#include "platform/com/control.h"
#include "platform/com/events.h"

#include <QColor>
#include <QWidget>

#include <memory>
#include <vector>

namespace com {

// A window that hosts controls: it makes them by ProgID or type name, is the site of each, places
// their windows, holds the ambient user mode (design or run) and background colour, and passes on
// their events as a Qt signal. Controls are released when the container goes.
class ControlContainer : public QWidget {
    Q_OBJECT
public:
    explicit ControlContainer(QWidget* parent = nullptr);
    ~ControlContainer() override;

    // Makes a control of the registered class (ProgID or type name), initialises it as new and
    // places its window, named name, at rect. Null on failure, with *message saying why.
    Ptr<Control> add(const QString& className, const QString& name, const QRect& rect, QString* message = nullptr);
    // Places a control made elsewhere.
    void place(const Ptr<Control>& control, const QString& name, const QRect& rect);
    // Releases the control of that name; false when there is none.
    bool remove(const QString& name);

    Ptr<Control> control(const QString& name) const;
    QStringList names() const;

    // Run mode (true) or design mode; the controls are told of a change.
    void setUserMode(bool userMode);
    bool userMode() const { return userMode_; }
    // The ambient background colour (OLE colour); the container paints itself in it.
    void setAmbientBackColor(std::uint32_t oleColor);
    std::uint32_t ambientBackColor() const { return backColor_; }

Q_SIGNALS:
    // An event of the control named name.
    void controlEvent(const QString& name, int dispid, com::Args& args);
    // A bound property of the control named name changed.
    void propertyChanged(const QString& name, int dispid);

private:
    class Site;
    struct Placed {
        QString name;
        Ptr<Control> control;
        std::unique_ptr<Site> site;
        Ptr<EventSink> sink;
        std::uint32_t cookie = 0;
    };

    void release(Placed& placed);
    void tellAll(DispId ambient);

    std::vector<std::unique_ptr<Placed>> placed_;
    bool userMode_ = true;
    std::uint32_t backColor_ = 0x8000000F; // the system's button face
};

} // namespace com

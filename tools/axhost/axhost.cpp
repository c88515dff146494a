// A container for trying controls: places them from a form file (a property bag per control),
// in design or run mode, runs script lines of calls by member number or name and of mouse actions,
// prints every event the controls fire, and saves a picture of the form.
//
//   axhost [--design] [--size WxH] [--back COLOUR] [--form FILE] [--control CLASS]
//          [--script FILE] [--line TEXT]... [--screenshot FILE] [--show]
//
// Form file: one section per control, its class, its rectangle and its properties by name:
//   [Vorlo1]
//   Class=VORLOLib4.Vorlo
//   Rect=10,10,120,40
//   Caption=Start
// Without a form, one control "Vorlo1" of --control (default VORLOLib4.Vorlo) is placed.
//
// Script lines ("#" starts a comment):
//   put [NAME.]MEMBER VALUE     get [NAME.]MEMBER     call [NAME.]MEMBER [ARG]...
//   press NAME [X Y]   move NAME X Y   release NAME [X Y]   click NAME [X Y]   dblclick NAME [X Y]
//   hover NAME [X Y]   leave NAME      key NAME KEY         keydown NAME KEY     keyup NAME KEY
//   mode design|run    back COLOUR     wait MS              screenshot FILE
//   properties NAME [NAME]...   the property frame of the controls (in design mode; one control
//                               through its properties verb, several together)
// A line that opens a modal dialog waits in it while the next lines run; these act on the dialog
// open now, its items found by their numbers ("id_<n>"; of items with the same number, the one
// that shows, such as the Clear key of the page on the selected tab):
//   dialog click ID    dialog set ID PROPERTY VALUE    dialog key KEY    dialog screenshot FILE
//   dialog close
// KEY is a key as a key sequence names it: Space, Enter, A, Alt+S.
// MEMBER is a number or a name; values are numbers (decimal, &H.. or 0x..), True/False, or text
// (in double quotes where it holds blanks).

#include "platform/com/creation.h"
#include "platform/com/qt/container.h"
#include "platform/com/qt/propertyframe.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QFile>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPixmap>
#include <QRegularExpression>
#include <QTest>
#include <QTextStream>
#include <QTimer>

#include <cstdio>
#include <optional>

namespace {

QTextStream out(stdout);
QTextStream err(stderr);

com::Variant parseValue(const QString& text) {
    QString t = text.trimmed();
    if (t.size() >= 2 && t.startsWith(u'"') && t.endsWith(u'"')) return com::Variant(t.mid(1, t.size() - 2));
    if (t.compare(u"true", Qt::CaseInsensitive) == 0) return com::Variant(true);
    if (t.compare(u"false", Qt::CaseInsensitive) == 0) return com::Variant(false);
    bool ok = false;
    qlonglong n = 0;
    if (t.startsWith(u"&H", Qt::CaseInsensitive))
        n = t.mid(2).toLongLong(&ok, 16);
    else if (t.startsWith(u"0x", Qt::CaseInsensitive) || t.startsWith(u"-0x", Qt::CaseInsensitive)) {
        const bool negative = t.startsWith(u'-');
        n = t.mid(negative ? 3 : 2).toLongLong(&ok, 16);
        if (negative) n = -n;
    } else
        n = t.toLongLong(&ok, 10);
    if (ok && n >= -2147483648LL && n <= 4294967295LL)
        return com::Variant(static_cast<std::int32_t>(static_cast<std::uint32_t>(n)));
    return com::Variant(t);
}

// Splits a line at blanks, keeping quoted parts together (with their quotes).
QStringList words(const QString& line) {
    static const QRegularExpression word(QStringLiteral(R"("[^"]*"|\S+)"));
    QStringList r;
    for (auto it = word.globalMatch(line); it.hasNext();) r << it.next().captured(0);
    return r;
}

// The point of a mouse line "CMD NAME [X Y]" on the window: X Y, else its centre.
QPoint pointOf(const QWidget* window, const QStringList& w) {
    return w.size() >= 4 ? QPoint(w[2].toInt(), w[3].toInt()) : window->rect().center();
}

// The first key of a key sequence's text ("Space", "Alt+S"), nothing for a text that names none.
std::optional<QKeyCombination> keyOf(const QString& text) {
    const QKeySequence sequence = QKeySequence::fromString(text);
    if (sequence.isEmpty()) return std::nullopt;
    return sequence[0];
}

// The key pressed, released, or both (cmd "keydown", "keyup", "key") on the widget.
void sendKey(QWidget* target, const QString& cmd, QKeyCombination k) {
    if (cmd == u"keydown")
        QTest::keyPress(target, k.key(), k.keyboardModifiers());
    else if (cmd == u"keyup")
        QTest::keyRelease(target, k.key(), k.keyboardModifiers());
    else
        QTest::keyClick(target, k.key(), k.keyboardModifiers());
}

// Saves the window as it is drawn once the events waiting are done.
bool saveGrab(QWidget* window, const QString& path) {
    QApplication::processEvents();
    if (window->grab().save(path)) return true;
    err << "axhost: cannot save the picture " << path << Qt::endl;
    return false;
}

class Host {
public:
    explicit Host(com::ControlContainer& form) : form_(form) {
        QObject::connect(&form_, &com::ControlContainer::controlEvent, &form_,
                         [this](const QString& name, int dispid, com::Args& args) { printEvent(name, dispid, args); });
    }

    bool place(const QString& cls, const QString& name, const QRect& rect) {
        QString message;
        if (!form_.add(cls, name, rect, &message)) {
            err << "axhost: " << message << Qt::endl;
            return false;
        }
        last_ = name;
        return true;
    }

    bool loadForm(const QString& path) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
            err << "axhost: cannot read the form file " << path << Qt::endl;
            return false;
        }
        QString name, cls = QStringLiteral("VORLOLib4.Vorlo");
        QRect rect(10, 10, 120, 40);
        QList<QPair<QString, QString>> props;
        auto flush = [&]() {
            if (name.isEmpty()) return true;
            if (!place(cls, name, rect)) return false;
            for (const auto& [k, v] : props) put(name, k, parseValue(v));
            return true;
        };
        const QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n');
        for (QString line : lines) {
            line = line.trimmed();
            if (line.isEmpty() || line.startsWith(u'#') || line.startsWith(u';')) continue;
            if (line.startsWith(u'[') && line.endsWith(u']')) {
                if (!flush()) return false;
                name = line.mid(1, line.size() - 2);
                cls = QStringLiteral("VORLOLib4.Vorlo");
                rect = QRect(10, 10, 120, 40);
                props.clear();
                continue;
            }
            const qsizetype eq = line.indexOf(u'=');
            if (eq < 0) continue;
            const QString key = line.left(eq).trimmed(), value = line.mid(eq + 1).trimmed();
            if (key.compare(u"Class", Qt::CaseInsensitive) == 0)
                cls = value;
            else if (key.compare(u"Rect", Qt::CaseInsensitive) == 0) {
                const QStringList n = value.split(u',');
                if (n.size() == 4) rect = QRect(n[0].toInt(), n[1].toInt(), n[2].toInt(), n[3].toInt());
            } else
                props.append({key, value});
        }
        return flush();
    }

    // One script line; false on an error.
    bool run(const QString& line) {
        const QStringList w = words(line);
        if (w.isEmpty() || w[0].startsWith(u'#')) return true;
        const QString cmd = w[0].toLower();
        if (cmd == u"put" && w.size() >= 3) {
            auto [name, member] = target(w[1]);
            return put(name, member, parseValue(w.mid(2).join(u' ')));
        }
        if (cmd == u"get" && w.size() == 2) {
            auto [name, member] = target(w[1]);
            com::Args args;
            com::Variant v;
            const com::HRESULT r = invoke(name, member, com::Invoke::Get, args, &v);
            if (com::SUCCEEDED(r)) out << name << "." << member << " = " << v.display() << Qt::endl;
            return com::SUCCEEDED(r);
        }
        if (cmd == u"call" && w.size() >= 2) {
            auto [name, member] = target(w[1]);
            com::Args args;
            for (const QString& a : w.mid(2)) args.push_back(parseValue(a));
            com::Variant v;
            const com::HRESULT r = invoke(name, member, com::Invoke::Method, args, &v);
            if (com::SUCCEEDED(r) && !v.isEmpty()) out << name << "." << member << " -> " << v.display() << Qt::endl;
            return com::SUCCEEDED(r);
        }
        if (cmd == u"mode" && w.size() == 2) {
            form_.setUserMode(w[1].compare(u"design", Qt::CaseInsensitive) != 0);
            return true;
        }
        if (cmd == u"back" && w.size() == 2) {
            form_.setAmbientBackColor(static_cast<std::uint32_t>(*parseValue(w[1]).toI4()));
            return true;
        }
        if (cmd == u"wait" && w.size() == 2) {
            QElapsedTimer t;
            t.start();
            while (t.elapsed() < w[1].toInt()) QApplication::processEvents(QEventLoop::AllEvents, 10);
            return true;
        }
        if (cmd == u"screenshot" && w.size() == 2) return screenshot(w[1]);
        if (cmd == u"properties" && w.size() >= 2) return properties(w.mid(1));
        if (cmd == u"dialog" && w.size() >= 2) return dialog(w);
        if (cmd == u"press" || cmd == u"release" || cmd == u"move" || cmd == u"click" || cmd == u"dblclick")
            return mouse(cmd, w);
        if ((cmd == u"hover" || cmd == u"leave") && w.size() >= 2) return hover(cmd, w);
        if ((cmd == u"key" || cmd == u"keydown" || cmd == u"keyup") && w.size() == 3) return key(cmd, w);
        err << "axhost: cannot read the script line: " << line << Qt::endl;
        return false;
    }

    // Runs the lines one after the other. A line that waits in a modal dialog of its own lets the
    // next lines run meanwhile, so that they can act on the dialog and close it.
    bool runAll(const QStringList& lines) {
        queue_ = lines;
        ok_ = true;
        QEventLoop loop;
        done_ = &loop;
        QTimer::singleShot(0, &loop, [this] { next(); });
        loop.exec();
        done_ = nullptr;
        return ok_;
    }

    bool screenshot(const QString& path) { return saveGrab(&form_, path); }

private:
    bool properties(const QStringList& names) {
        std::vector<com::Ptr<com::Dispatch>> objects;
        com::Ptr<com::Control> first;
        for (const QString& name : names) {
            com::Ptr<com::Control> c = form_.control(name);
            if (!c) {
                err << "axhost: there is no control " << name << Qt::endl;
                return false;
            }
            if (!first) first = c;
            objects.push_back(c);
        }
        const com::HRESULT r = names.size() == 1
                                   ? first->doVerb(com::Control::OLEIVERB_PROPERTIES, &form_)
                                   : com::showPropertyFrame(&form_, names.front(), objects, first->propertyPages());
        if (r != com::S_OK)
            err << "axhost: the properties of " << names.join(u' ') << " answer " << com::resultText(r) << Qt::endl;
        return r == com::S_OK;
    }

    // The next line, on a turn of the event loop of its own: a timer's slot never runs again while
    // it runs, and a line may wait in a dialog.
    void next() {
        if (!running_.isEmpty() && QApplication::activeModalWidget() == running_.back()) {
            QTimer::singleShot(10, done_, [this] { next(); });
            return;
        }
        if (queue_.isEmpty()) {
            if (running_.isEmpty()) done_->quit();
            return;
        }
        const QString line = queue_.takeFirst();
        QTimer::singleShot(0, done_, [this] { next(); });
        running_.push_back(QApplication::activeModalWidget());
        ok_ = run(line) && ok_;
        running_.pop_back();
        if (running_.isEmpty() && queue_.isEmpty()) done_->quit();
    }

    // A command on the modal dialog open now.
    bool dialog(const QStringList& w) {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog) {
            err << "axhost: no dialog is open" << Qt::endl;
            return false;
        }
        const QString cmd = w[1].toLower();
        // Pages on other tabs repeat numbers (their Browse, Internet and Clear keys): the item
        // that shows is the one the user reaches.
        auto item = [&](const QString& id) -> QWidget* {
            const QList<QWidget*> found = dialog->findChildren<QWidget*>(QStringLiteral("id_") + id);
            for (QWidget* shown : found)
                if (shown->isVisible()) return shown;
            if (found.isEmpty()) err << "axhost: the dialog has no item " << id << Qt::endl;
            return found.value(0);
        };
        if (cmd == u"close") {
            dialog->close();
            return true;
        }
        if (cmd == u"screenshot" && w.size() == 3) return saveGrab(dialog, w[2]);
        if (cmd == u"click" && w.size() == 3) {
            QWidget* target = item(w[2]);
            if (auto* button = dynamic_cast<QAbstractButton*>(target)) {
                button->click();
                return true;
            }
            if (target) QTest::mouseClick(target, Qt::LeftButton);
            return target != nullptr;
        }
        if (cmd == u"set" && w.size() >= 5) {
            QWidget* target = item(w[2]);
            if (!target) return false;
            const com::Variant value = parseValue(w.mid(4).join(u' '));
            const QVariant v = value.toI4() ? QVariant(*value.toI4()) : QVariant(value.toString().value_or(QString()));
            if (target->setProperty(w[3].toLatin1().constData(), v)) return true;
            err << "axhost: item " << w[2] << " has no property " << w[3] << Qt::endl;
            return false;
        }
        if (cmd == u"key" && w.size() == 3) {
            const std::optional<QKeyCombination> k = keyOf(w[2]);
            if (!k) return false;
            sendKey(QApplication::focusWidget() ? QApplication::focusWidget() : dialog, cmd, *k);
            return true;
        }
        err << "axhost: cannot read the dialog command " << w.join(u' ') << Qt::endl;
        return false;
    }

    std::pair<QString, QString> target(const QString& word) const {
        const qsizetype dot = word.lastIndexOf(u'.');
        if (dot > 0) return {word.left(dot), word.mid(dot + 1)};
        return {last_, word};
    }

    com::HRESULT invoke(const QString& name, const QString& member, com::Invoke kind, com::Args& args,
                        com::Variant* result) {
        com::Ptr<com::Control> c = form_.control(name);
        if (!c) {
            err << "axhost: there is no control " << name << Qt::endl;
            return com::E_INVALIDARG;
        }
        bool numeric = false;
        com::DispId id = member.toInt(&numeric);
        if (!numeric && com::FAILED(c->idOfName(member, &id))) {
            err << "axhost: " << name << " has no member " << member << Qt::endl;
            return com::DISP_E_UNKNOWNNAME;
        }
        const com::HRESULT r = c->invoke(id, kind, args, result);
        if (com::FAILED(r))
            err << "axhost: " << name << "." << member << " failed with " << com::resultText(r) << Qt::endl;
        return r;
    }

    bool put(const QString& name, const QString& member, const com::Variant& value) {
        com::Args args{value};
        return com::SUCCEEDED(invoke(name, member, com::Invoke::Put, args, nullptr));
    }

    QWidget* windowOf(const QString& name) {
        com::Ptr<com::Control> c = form_.control(name);
        QWidget* window = c ? c->window() : nullptr;
        if (!window) err << "axhost: the control " << name << " has no window" << Qt::endl;
        return window;
    }

    // The pointer comes over the control (and stays there) or leaves it.
    bool hover(const QString& cmd, const QStringList& w) {
        QWidget* window = windowOf(w[1]);
        if (!window) return false;
        if (cmd == u"leave") {
            QEvent e(QEvent::Leave);
            QApplication::sendEvent(window, &e);
        } else {
            const QPoint at = pointOf(window, w);
            QCursor::setPos(window->mapToGlobal(at));
            QEnterEvent e(QPointF(at), QPointF(window->mapTo(window->window(), at)), QPointF(window->mapToGlobal(at)));
            QApplication::sendEvent(window, &e);
        }
        QApplication::processEvents();
        return true;
    }

    // A key on the control as the keyboard gives it, shortcuts of the form included.
    bool key(const QString& cmd, const QStringList& w) {
        QWidget* window = windowOf(w[1]);
        const std::optional<QKeyCombination> k = keyOf(w[2]);
        if (!window || !k) return false;
        window->setFocus(Qt::OtherFocusReason);
        sendKey(window, cmd, *k);
        QApplication::processEvents();
        return true;
    }

    bool mouse(const QString& cmd, const QStringList& w) {
        if (w.size() < 2) return false;
        QWidget* window = windowOf(w[1]);
        if (!window) return false;
        const QPoint at = pointOf(window, w);
        auto send = [&](QEvent::Type type, Qt::MouseButtons buttons) {
            const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
            QMouseEvent e(type, QPointF(at), QPointF(window->mapToGlobal(at)), button, buttons, Qt::NoModifier);
            QApplication::sendEvent(window, &e);
        };
        if (cmd == u"press")
            send(QEvent::MouseButtonPress, Qt::LeftButton);
        else if (cmd == u"move")
            send(QEvent::MouseMove, held_ ? Qt::LeftButton : Qt::NoButton);
        else if (cmd == u"release")
            send(QEvent::MouseButtonRelease, Qt::NoButton);
        else if (cmd == u"click") {
            send(QEvent::MouseButtonPress, Qt::LeftButton);
            send(QEvent::MouseButtonRelease, Qt::NoButton);
        } else {
            send(QEvent::MouseButtonPress, Qt::LeftButton);
            send(QEvent::MouseButtonRelease, Qt::NoButton);
            send(QEvent::MouseButtonDblClick, Qt::LeftButton);
            send(QEvent::MouseButtonRelease, Qt::NoButton);
        }
        held_ = cmd == u"press" || (held_ && cmd == u"move");
        QApplication::processEvents();
        return true;
    }

    void printEvent(const QString& name, int dispid, const com::Args& args) {
        QString event = QString::number(dispid);
        if (com::Ptr<com::Control> c = form_.control(name)) {
            for (const com::EventInfo& e : c->eventInfo())
                if (e.id == dispid) event = QString::fromLatin1(e.name);
        }
        QStringList values;
        for (const com::Variant& a : args) values << a.display();
        out << "event " << name << " " << event << "(" << values.join(QLatin1String(", ")) << ")" << Qt::endl;
    }

    com::ControlContainer& form_;
    // The script's lines still to run, the dialogs open when the running lines began, their result.
    QStringList queue_;
    QList<QWidget*> running_;
    bool ok_ = true;
    QEventLoop* done_ = nullptr;
    QString last_;
    bool held_ = false;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QStringList a = app.arguments().mid(1);
    bool design = false, show = false;
    QSize size(320, 200);
    QString formFile, cls = QStringLiteral("VORLOLib4.Vorlo"), scriptFile, screenshotFile;
    std::optional<std::uint32_t> back;
    QStringList lines;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const QString& o = a[i];
        const bool hasValue = i + 1 < a.size();
        if (o == u"--design")
            design = true;
        else if (o == u"--show")
            show = true;
        else if (o == u"--size" && hasValue) {
            const QStringList wh = a[++i].split(u'x');
            if (wh.size() == 2) size = QSize(wh[0].toInt(), wh[1].toInt());
        } else if (o == u"--back" && hasValue)
            back = static_cast<std::uint32_t>(*parseValue(a[++i]).toI4());
        else if (o == u"--form" && hasValue)
            formFile = a[++i];
        else if (o == u"--control" && hasValue)
            cls = a[++i];
        else if (o == u"--script" && hasValue)
            scriptFile = a[++i];
        else if (o == u"--line" && hasValue)
            lines << a[++i];
        else if (o == u"--screenshot" && hasValue)
            screenshotFile = a[++i];
        else {
            err << "axhost: unknown option " << o << Qt::endl;
            return 2;
        }
    }

    int status = 0;
    {
        com::ControlContainer form;
        form.setObjectName(QStringLiteral("Form1"));
        form.resize(size);
        form.setUserMode(!design);
        if (back) form.setAmbientBackColor(*back);
        Host host(form);
        if (!(formFile.isEmpty() ? host.place(cls, QStringLiteral("Vorlo1"), QRect(10, 10, 120, 40))
                                 : host.loadForm(formFile)))
            return 1;
        form.show();
        form.activateWindow();
        QApplication::processEvents();

        if (!scriptFile.isEmpty()) {
            QFile f(scriptFile);
            if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
                err << "axhost: cannot read the script " << scriptFile << Qt::endl;
                return 1;
            }
            lines = QString::fromUtf8(f.readAll()).split(u'\n') + lines;
        }
        if (!host.runAll(lines)) status = 1;
        if (!screenshotFile.isEmpty() && !host.screenshot(screenshotFile)) status = 1;
        if (show) status = app.exec();
    }
    com::freeUnusedLibraries();
    return status;
}

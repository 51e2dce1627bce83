// What a widget repaints: the regions of its paint events while a step runs, for the tests
// and the painting benchmark.
#ifndef GRV_TESTS_ZONES_PEINTES_H
#define GRV_TESTS_ZONES_PEINTES_H

#include <QCoreApplication>
#include <QEvent>
#include <QPaintEvent>
#include <QRegion>
#include <QWidget>

#include <functional>
#include <vector>

// The regions a widget repaints while etape runs (and the pending repaints are delivered).
class ZonesPeintes : public QObject {
public:
    explicit ZonesPeintes(QWidget *widget) : widget_(widget) { widget->installEventFilter(this); }
    QRegion pendant(const std::function<void()> &etape)
    {
        QCoreApplication::processEvents();
        region_ = QRegion();
        rectangles_.clear();
        etape();
        QCoreApplication::processEvents();
        return region_;
    }
    const std::vector<QRect> &rectangles() const { return rectangles_; }

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override
    {
        if (objet == widget_ && evenement->type() == QEvent::Paint) {
            const QRegion r = static_cast<QPaintEvent *>(evenement)->region();
            region_ += r;
            for (const QRect &z : r)
                rectangles_.push_back(z);
        }
        return false;
    }

private:
    QWidget *widget_;
    QRegion region_;
    std::vector<QRect> rectangles_;
};

inline long surface(const QRegion &region)
{
    long pixels = 0;
    for (const QRect &r : region)
        pixels += static_cast<long>(r.width()) * r.height();
    return pixels;
}

#endif

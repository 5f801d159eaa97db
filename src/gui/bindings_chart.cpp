// The result chart: bars and lines over named points.
#include "gui/binding_kinds.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QStackedBarSeries>
#include <QValueAxis>
#include <algorithm>

#include "gui/qt_text.h"

namespace q::gui {

using ui::Control;
using ui::Kind;

namespace {

class ChartBinding : public Binding {
  public:
    ChartBinding(WindowView& view, ui::Window& window, const Control& control)
        : Binding(view, window, control), widget_(new QChartView) {
        widget_->setRenderHint(QPainter::Antialiasing);
    }
    QWidget* widget() const override { return widget_; }

  protected:
    void syncContent(const Control& control) override {
        auto* chart = new QChart;
        chart->setTitle(toQt(control.caption));
        QFont title = chart->titleFont();
        title.setBold(true);
        chart->setTitleFont(title);
        chart->setTitleBrush(colourOf(ui::Colour::Teal));
        if (const QColor back = colourOf(control.background); back.isValid()) chart->setBackgroundBrush(back);
        chart->legend()->setVisible(control.legend);
        chart->legend()->setAlignment(Qt::AlignTop);
        chart->setMargins(QMargins(2, 2, 2, 2));

        QStringList categories;
        double top = 0;
        for (const auto& series : control.series) {
            if (!series.active) continue;
            for (std::size_t i = 0; i < series.points.size(); ++i) {
                if (static_cast<qsizetype>(i) >= categories.size())
                    categories << toQt(series.points[i].label);
                top = std::max(top, series.points[i].value);
            }
        }
        auto* xAxis = new QBarCategoryAxis;
        xAxis->append(categories.isEmpty() ? QStringList{QString()} : categories);
        auto* yAxis = new QValueAxis;
        yAxis->setRange(0, top > 0 ? top * 1.1 : 1);
        yAxis->applyNiceNumbers();
        yAxis->setLabelFormat("%g");
        // The chart is small: a compact label font keeps the numbers and channel names readable.
        for (QAbstractAxis* axis : {static_cast<QAbstractAxis*>(xAxis), static_cast<QAbstractAxis*>(yAxis)}) {
            QFont font = axis->labelsFont();
            font.setPixelSize(9);
            axis->setLabelsFont(font);
        }
        chart->addAxis(xAxis, Qt::AlignBottom);
        chart->addAxis(yAxis, Qt::AlignLeft);
        for (const auto& series : control.series) {
            if (!series.active) continue;
            QAbstractSeries* added = series.bars ? barSeries(series, categories.size()) : lineSeries(series);
            chart->addSeries(added);
            added->attachAxis(xAxis);
            added->attachAxis(yAxis);
        }
        QChart* old = widget_->chart();
        widget_->setChart(chart);
        delete old;
    }

  private:
    // Pale colours (the series' light cyan on the tooltip background) keep a visible outline.
    static void paintBars(QBarSet* set, const QColor& colour) {
        set->setColor(colour);
        set->setBorderColor(colour.darker(160));
    }

    // Bars coloured one by one get one set per point, each holding only its own bar, so every bar
    // keeps its colour and the legend names the bars; bars of the series' colour form one set that
    // the legend names by the series' title.
    static QAbstractSeries* barSeries(const ui::ChartSeries& series, qsizetype places) {
        auto* bars = new QStackedBarSeries;
        bars->setName(toQt(series.title));
        const bool ownColours =
            std::any_of(series.points.begin(), series.points.end(),
                        [](const ui::ChartPoint& point) { return point.colour != ui::Colour::Default; });
        if (!ownColours) {
            auto* set = new QBarSet(toQt(series.title));
            for (const ui::ChartPoint& point : series.points) *set << point.value;
            const QColor colour = colourOf(series.colour);
            paintBars(set, colour.isValid() ? colour : QColor(0xAD, 0xE8, 0xF4));
            bars->append(set);
            return bars;
        }
        for (std::size_t i = 0; i < series.points.size(); ++i) {
            const ui::ChartPoint& point = series.points[i];
            auto* set = new QBarSet(toQt(point.label));
            for (qsizetype slot = 0; slot < places; ++slot)
                *set << (slot == static_cast<qsizetype>(i) ? point.value : 0.0);
            const QColor colour =
                colourOf(point.colour != ui::Colour::Default ? point.colour : series.colour);
            paintBars(set, colour.isValid() ? colour : QColor(0xAD, 0xE8, 0xF4));
            bars->append(set);
        }
        return bars;
    }

    static QAbstractSeries* lineSeries(const ui::ChartSeries& series) {
        auto* line = new QLineSeries;
        line->setName(toQt(series.title));
        for (std::size_t i = 0; i < series.points.size(); ++i)
            line->append(static_cast<double>(i), series.points[i].value);
        if (const QColor colour = colourOf(series.colour); colour.isValid()) line->setColor(colour);
        // A channel's first value is a single point: it shows as a dot until the next run adds a line.
        line->setPointsVisible(series.points.size() == 1);
        line->setMarkerSize(8);
        return line;
    }

    QChartView* widget_;
};

}  // namespace

std::unique_ptr<Binding> makeChartBinding(WindowView& view, ui::Window& window, const Control& control) {
    return std::make_unique<ChartBinding>(view, window, control);
}

}  // namespace q::gui

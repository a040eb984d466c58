#pragma once

#include <QSlider>

#include <vector>

namespace mavo {

// A horizontal slider with marks under its groove at some of its values: the Watch
// window's slider over the match, marked where the analysis found a costly decision.
class MarkedSlider : public QSlider {
    Q_OBJECT
public:
    explicit MarkedSlider(QWidget* parent = nullptr);

    void SetMarks(std::vector<int> values);
    const std::vector<int>& Marks() const { return marks_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<int> marks_;
};

} // namespace mavo

#include "MessageDialog.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace toolkit {

namespace {

// A carriage return on its own breaks the line of a message, as a line feed does.
QString WithLineFeeds(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

int WidestLine(const QLabel& label, const QString& text) {
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        widest = std::max(widest, label.fontMetrics().horizontalAdvance(line));
    }
    return widest + 1;
}

}  // namespace

MessageDialog::MessageDialog(const QString& text, const QString& caption)
    : label_(new QLabel(WithLineFeeds(text))) {
    setWindowTitle(caption);
    setModal(true);
    label_->setTextFormat(Qt::PlainText);
    label_->setWordWrap(true);

    // A plain button rather than a standard one: the standard OK button looks up an icon in
    // the icon theme, which loads image plugins and is most of the cost of showing the
    // message, for an icon that a message box does not show.
    auto* ok = new QPushButton(QStringLiteral("OK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label_);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QMargins margins = layout->contentsMargins();
    const int widest = screen.width() / 2 - margins.left() - margins.right();
    label_->setFixedWidth(std::min(widest, WidestLine(*label_, label_->text())));
    adjustSize();
    move(screen.center() - rect().center());
}

QString MessageDialog::Text() const { return label_->text(); }

}  // namespace toolkit

#pragma once

#include <QWidget>

class QProgressBar;

// The borderless start-up picture with its progress bar.
class Splash : public QWidget {
    Q_OBJECT

public:
    explicit Splash(QWidget *parent = nullptr);

    QProgressBar *progressBar() const { return m_progress; }

private:
    QProgressBar *m_progress;
};

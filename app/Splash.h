#pragma once

#include <QWidget>

class QProgressBar;

// The borderless start-up picture with its progress bar.
class TFoSplash : public QWidget {
    Q_OBJECT

public:
    explicit TFoSplash(QWidget *parent = nullptr);

    QProgressBar *progressBar() const { return m_progress; }

private:
    QProgressBar *m_progress;
};

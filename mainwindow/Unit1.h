#pragma once

#include <QMainWindow>

class TRIZEZirorez;

// The main window: the phone with the designer on its screen.
class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);

    TRIZEZirorez *designer() const { return m_designer; }

private:
    TRIZEZirorez *m_designer;
};

#include "app/startup.h"

#include <QIcon>

#include "app/application.h"
#include "app/owned_windows.h"
#include "forms/Unit1.h"
#include "forms/Unit3.h"
#include "forms/Unit4.h"

void PrepareApplication(TApplication& application) {
    Q_INIT_RESOURCE(ventar);  // the resources live in a static library
    application.SetTitle("Вентар");
    application.setApplicationName("ventar");
    application.setDesktopFileName("ventar");
    application.setWindowIcon(QIcon(":/ventar.xpm"));
    new TOwnedWindows(&application);
}

void CreateForms() {
    Form1 = new TForm1();
    Form3 = new TForm3();
    Form4 = new TForm4();
}

void DestroyForms() {
    delete Form4;
    Form4 = nullptr;
    delete Form3;
    Form3 = nullptr;
    delete Form1;
    Form1 = nullptr;
}

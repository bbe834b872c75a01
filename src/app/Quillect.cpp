#include "app/Mpeg.h"
#include "toolkit/TApplication.h"

int main() {
    toolkit::TApplication application;
    toolkit::Application->Initialize();
    toolkit::Application->CreateForm(Form1);
    return toolkit::Application->Run();
}

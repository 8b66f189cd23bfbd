#include "ui/main_window.h"

namespace zardi::ui {

void TForm1::Edit9Exit(tk::Control*) {}
void TForm1::Edit1Change(tk::Control*) {}
void TForm1::Edit5Exit(tk::Control*) {}
void TForm1::Edit7Exit(tk::Control*) {}
void TForm1::Edit2Change(tk::Control*) {}
void TForm1::Edit4Exit(tk::Control*) {}
void TForm1::Edit6Exit(tk::Control*) {}
void TForm1::CheckBox1Click(tk::Control*) {}
void TForm1::CheckBox2Click(tk::Control*) {}
void TForm1::CheckBox3Click(tk::Control*) {}
void TForm1::CheckBox4Click(tk::Control*) {}
void TForm1::CheckBox5Click(tk::Control*) {}
void TForm1::Edit11Exit(tk::Control*) {}
void TForm1::ComboBox2Change(tk::Control*) {}
void TForm1::ComboBox3Change(tk::Control*) {}
void TForm1::ComboBox4Change(tk::Control*) {}
void TForm1::Edit16Change(tk::Control*) {}
void TForm1::ComboBox5Change(tk::Control*) {}
void TForm1::ComboBox6Change(tk::Control*) {}
void TForm1::ComboBox7Change(tk::Control*) {}
void TForm1::ComboBox11Change(tk::Control*) {}
void TForm1::ComboBox10Change(tk::Control*) {}
void TForm1::Edit45Exit(tk::Control*) {}
void TForm1::Edit19Change(tk::Control*) {}
void TForm1::Edit18Change(tk::Control*) {}
void TForm1::Edit41Change(tk::Control*) {}
void TForm1::Edit42Change(tk::Control*) {}
void TForm1::Edit42Exit(tk::Control*) {}

}  // namespace zardi::ui

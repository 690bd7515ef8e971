#pragma once

// Points one of the global form references (Form1, prefs, MainForm) at a
// form that someone else owns, and clears it when the alias goes, however
// the run ends, so that no global names a form that has gone. An alias made
// with no form yet is only the clearing half: the loading screen points
// MainForm at the game window once it has made it.
template <class Form>
class GlobalFormAlias {
 public:
  GlobalFormAlias(Form*& global, Form* form) : global_(global) { global_ = form; }
  ~GlobalFormAlias() { global_ = nullptr; }
  GlobalFormAlias(const GlobalFormAlias&) = delete;
  GlobalFormAlias& operator=(const GlobalFormAlias&) = delete;

 private:
  Form*& global_;
};

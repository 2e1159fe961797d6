/*
 * Builds the dialogs for logging in, signing up and asking for a temporary password, and links
 * them to each other. BuildAccountPanels creates all three before filling any, because the login
 * dialog opens the forgotten one and the forgotten one leads back. The fields go to LoginPanel and
 * SignUp, and the message lines go to UIManager. The forgotten dialog borrows both scripts: SignUp
 * holds and clears its field, and LoginPanel handles the request.
 */
#include "account/account_display.h"
#include "account/login_panel.h"
#include "account/sign_up_panel.h"
#include "frontend/loading_screen.h"
#include "frontend/ui_manager.h"
#include "scenes/menu/menu.h"

namespace tevra {
namespace {

using Content = InputField::Content;

constexpr float kNarrow = 660;
constexpr float kWide = 960;
/// Room for two lines, so that the buttons stay where they are when a message appears.
constexpr float kMessageHeight = 52;

// Runs the two in the order given. The callers rely on this to clear fields before another panel
// opens.
Action Both(Action first, Action second) {
  return [first = std::move(first), second = std::move(second)] {
    first();
    second();
  };
}

// Holds its own copy of the reference, since the action runs long after the builder has returned.
// An empty reference names no panel, which is how the close buttons use it.
Action Opens(const Ref<Object>& panel) {
  return [panel] { ShowAccountPanel(panel); };
}

/// `tidy` runs when the dialog is closed.
void AddCloseButton(const Dialog& dialog, const Action& tidy) {
  // Floats so that the corner button takes no room in the dialog's layout. The tidying comes
  // before the dialog closes.
  AddIconButton(dialog.panel, "close", Both(tidy, Opens({})))
      .Named("Close")
      .Floating()
      .At(kTopRight, {-Theme::kGapLarge, -Theme::kGapLarge});
}

Widget<Text> AddMessage(const Dialog& dialog) {
  const auto message =
      AddBoldLabel(dialog.body, "").Named("Message").Wrap().FontSize(20).Height(kMessageHeight);
  // Shows the message as plain text, so markup characters in it appear as they are.
  message->rich = false;
  return message.Align(kCentre).Tint(Theme::kLightGold);
}

/// The dialog's main button. Return in the field presses it too.
Widget<Button> AddSubmit(const Dialog& dialog, const std::string& label, const Action& submit,
                         const Ref<InputField>& last_field) {
  // The field's own text is ignored, because the action works without it. Return and the button
  // share one action, so they cannot come to differ.
  last_field->on_submit = [submit](const std::string&) { submit(); };
  return AddPrimaryButton(dialog.buttons, label, submit).Named("Submit").Grow();
}

void FillLogin(const Dialog& dialog, UIManager& ui, LoginPanel& login, SignUp& sign_up,
               const Ref<Object>& forgot) {
  login._userNameIF = AddInputField(dialog.body, "Username or email", Content::Any, "user");
  login._passWordIF = AddInputField(dialog.body, "Password", Content::Password, "lock");
  ui.loginErrorText = AddMessage(dialog);
  // Stacks the buttons, so that the row of links comes below the main button.
  dialog.buttons.Column(Theme::kGapSmall);
  const Action submit = Calls(login, &LoginPanel::OnLoginButtonClick);
  // AddSubmit makes its button grow, which suits a row. In this column it would stretch the
  // height, so the growth is set back to 0.
  AddSubmit(dialog, "Log In", submit, login._passWordIF).Grow(0)->silent = true;
  const auto links = AddRow(dialog.buttons);
  // The reset field belongs to SignUp, so SignUp clears it before the panel opens.
  AddTextButton(links, "Forgot password?", Both(Calls(sign_up, &SignUp::cleaResetDataFields), Opens(forgot)))
      .Grow();
  // Combined with the clearing below, a click empties the sign-up fields, then the login fields,
  // and then opens the sign-up panel. Neither form keeps old input.
  const Action open_sign_up =
      Both(Calls(login, &LoginPanel::ClearLoginDataFields), Calls(login, &LoginPanel::OpenSignUpPanel));
  AddTextButton(links, "Create an account",
                Both(Calls(sign_up, &SignUp::clearSignUpDataFields), open_sign_up))
      .Grow()
      ->silent = true;
  AddCloseButton(dialog, Calls(login, &LoginPanel::onClickCloseLoginPanel));
}

void FillSignUp(const Dialog& dialog, UIManager& ui, SignUp& sign_up) {
  // Six fields in two columns make three rows, which puts the password and its repeat side by side
  // in the last one.
  const auto fields = AddNode(dialog.body, "Fields").Grid(2, Theme::kGap);
  sign_up.Input_FullName = AddInputField(fields, "Full name", Content::Any, "user");
  sign_up.Input_UserName = AddInputField(fields, "Username", Content::Any, "helmet");
  sign_up.Input_EmailAddress = AddInputField(fields, "Email address", Content::Any, "mail");
  sign_up.ReferalCodeIF = AddInputField(fields, "Referral code (optional)", Content::Any, "star");
  sign_up.Input_Password1 = AddInputField(fields, "Password", Content::Password, "lock");
  sign_up.Input_Password2 = AddInputField(fields, "Repeat password", Content::Password, "lock");
  // The rule is written out by hand here, so this text has to change whenever the password rule
  // does.
  AddCaption(dialog.body, "A password has at least 8 characters, with a capital letter and a number.")
      .Align(kCentre);
  ui.signupErrorText = AddMessage(dialog);
  AddButton(dialog.buttons, "Back to Log In", Calls(sign_up, &SignUp::OpenLoginPanel)).Grow();
  AddSubmit(dialog, "Sign Up", Calls(sign_up, &SignUp::SignInClicked), sign_up.Input_Password2);
  AddCloseButton(dialog, Calls(sign_up, &SignUp::onClickCloseSignUpPanel));
}

void FillForgotten(const Dialog& dialog, UIManager& ui, LoginPanel& login, SignUp& sign_up) {
  AddParagraph(dialog.body,
               "Enter the email address of your account, and we will send you a temporary password.")
      .Align(kCentre)
      .Tint(Theme::kMuted);
  // One field serves three purposes: SignUp keeps it for clearing, ForgotPassword receives it as
  // its argument, and Return in it sends the request.
  const Ref<InputField> email = AddInputField(dialog.body, "Email address", Content::Any, "mail");
  sign_up.Input_ResetEmail = email;
  ui.forgotPassErrorText = AddMessage(dialog);
  // Clears the login fields first, so the user comes back to an empty form.
  AddButton(dialog.buttons, "Back to Log In",
            Both(Calls(login, &LoginPanel::ClearLoginDataFields), Opens(login.object())))
      .Grow();
  AddSubmit(dialog, "Send", Calls(login, &LoginPanel::ForgotPassword, email), email);
  AddCloseButton(dialog, Calls(sign_up, &SignUp::cleaResetDataFields));
}

}  // namespace

void BuildAccountPanels(const MenuParts& menu) {
  const auto canvas = AddCanvas("Accounts", kAccountOrder);
  const Dialog login = AddDialog(canvas, "LoginPanel", "Log In", kNarrow);
  const Dialog sign_up = AddDialog(canvas, "SignUpPanel", "Create an Account", kWide);
  const Dialog forgotten = AddDialog(canvas, "ForgotPasswordPanel", "Forgot Password", kNarrow);
  menu.modes.loginPanel = login.root;
  menu.modes.signUpPanel = sign_up.root;
  menu.modes.forgotPassPanel = forgotten.root;

  // Both scripts are fetched before the Fill calls, because the login and forgotten dialogs each
  // bind buttons to both of them.
  LoginPanel& login_panel = login.root.Part<LoginPanel>();
  SignUp& sign_up_panel = sign_up.root.Part<SignUp>();
  FillLogin(login, menu.ui, login_panel, sign_up_panel, forgotten.root);
  FillSignUp(sign_up, menu.ui, sign_up_panel);
  FillForgotten(forgotten, menu.ui, login_panel, sign_up_panel);
  // The start panel goes on the same canvas, after the three dialogs.
  BuildStartPanel(canvas);
}

}  // namespace tevra

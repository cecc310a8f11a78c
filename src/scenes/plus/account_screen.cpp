/*
 * Builds the account screen: forms for logging in, for a new account, for friends and for mail,
 * each made from a table row and built once for each layout. Pressing a form's button copies the
 * entries that have an input component, puts up a standing answer and then calls the manager's
 * method for that form. AccountForms shows one form at a time in both layouts and wipes the
 * entries whenever a form is shown or the page closes. The manager holds the fields of both
 * layouts, so it has to exist before any form is built.
 */
#include <span>
#include <vector>

#include "achievements/account/account_inputs.h"
#include "achievements/account/velkos_plus_ui.h"
#include "framework/widgets/small_widgets.h"
#include "scenes/plus/parts.h"
#include "scenes/plus/plus.h"

namespace Brevmoor::Velkos {
namespace {

using namespace Engine;
using namespace Common;
using namespace VelkosPlus;
using Manager = VelkosPlusAccountManager;

// Puts one of the input components on a field, and answers with its call.
template <class Input, void (Input::*kCopy)()>
Action CopiedBy(TextField& field) {
  // Component and method are template arguments, so each use of CopiedBy is a plain function whose
  // address can stand in the constexpr entries below.
  return Call(field.Owner().Add<Input>(field), kCopy);
}

struct Entry {
  // Null means that nothing is copied from the field on submit, as with the friend and mail
  // fields, which leave Holds at its default.
  Action (*Attach)(TextField&) = nullptr;
  TextField::Content Kind = TextField::Content::Any;
};

constexpr Entry kUsername{CopiedBy<VelkosPlusSetUsername, &VelkosPlusSetUsername::SetUsername>};
constexpr Entry kEmail{CopiedBy<VelkosPlusSetEmail, &VelkosPlusSetEmail::SetEmail>};
constexpr Entry kPassword1{CopiedBy<VelkosPlusSetPassword1, &VelkosPlusSetPassword1::SetPassword1>,
                           TextField::Content::Password};
constexpr Entry kPassword2{CopiedBy<VelkosPlusSetPassword2, &VelkosPlusSetPassword2::SetPassword2>,
                           TextField::Content::Password};

// Names a field by the manager's two members for it, so that one row serves both layouts.
struct FieldRow {
  const char* Placeholder;
  Manager::Field Manager::*Portrait, Manager::*Landscape;
  Entry Holds{};
};

constexpr FieldRow kLoginFields[] = {
    {"plus.username", &Manager::LoginUsernameP, &Manager::LoginUsernameL, kUsername},
    {"plus.password", &Manager::LoginPassword1P, &Manager::LoginPassword1L, kPassword1},
};
constexpr FieldRow kNewAccountFields[] = {
    {"plus.username", &Manager::NewAccountUsernameP, &Manager::NewAccountUsernameL, kUsername},
    {"plus.email", &Manager::NewAccountEmailP, &Manager::NewAccountEmailL, kEmail},
    {"plus.password", &Manager::NewAccountPassword1P, &Manager::NewAccountPassword1L, kPassword1},
    {"plus.passwordAgain", &Manager::NewAccountPassword2P, &Manager::NewAccountPassword2L, kPassword2},
};
constexpr FieldRow kFriendFields[] = {{"plus.username", &Manager::FriendNameP, &Manager::FriendNameL}};
constexpr FieldRow kMailFields[] = {
    {"plus.username", &Manager::MailRecipientP, &Manager::MailRecipientL},
    {"plus.subject", &Manager::MailSubjectP, &Manager::MailSubjectL},
    {"plus.message", &Manager::MailMessageP, &Manager::MailMessageL},
};

// A form is recognised by the address of its row, so the rows have to stay where they are in
// kForms; a copy would match no form.
struct FormRow {
  Topic Looks;
  std::span<const FieldRow> Fields;
  const char* Button;
  void (Manager::*Submit)();
  bool NeedsLogin = false;

  bool IsUsable() const { return !NeedsLogin || Manager::IsAuthenticated(); }
};

constexpr FormRow kForms[] = {
    {{"plus.login", "account_circle"}, kLoginFields, "plus.logIn", &Manager::UserLogin},
    {{"plus.newAccount", "person_add"}, kNewAccountFields, "plus.createAccount", &Manager::UserRegister},
    {{"plus.friends", "group"}, kFriendFields, "plus.addFriend", &Manager::UserFriendsAdd, true},
    {{"plus.mail", "mail"}, kMailFields, "plus.send", &Manager::MessagesPost, true},
};

// Shows one form at a time, the same in both layouts.
class AccountForms final : public Component {
 public:
  struct Form {
    const FormRow* Row;
    Ref<Object> Root;
    LeaderboardViewTimeRangeButtonList Tab;
  };
  // Holds the forms of both layouts: four rows make eight entries, of which Show() turns on two.
  std::vector<Form> Forms;

  // The row must not be null. The message is set in either case: an empty text takes down what the
  // last form left there, and a form that needs a login says so instead.
  void Show(const FormRow* row) {
    for (const Form& form : Forms) {
      form.Root->SetActive(form.Row == row);
      form.Tab.Mark(form.Row == row);
    }
    Forget();
    Manager::Instance->ShowMsg(row->IsUsable() ? Text{} : Term{"plus.logInFirst"});
  }

  void Close() {
    Forget();
    Owner().SetActive(false);
  }

 private:
  // No password waits for whoever picks the device up next.
  static void Forget() {
    Manager& manager = *Manager::Instance;
    manager.ClearInputFields();
    // The manager keeps these strings apart from the fields, so clearing the fields alone would
    // leave a password behind.
    manager.Username = manager.Email = manager.Password1 = manager.Password2 = "";
  }
};

Node BuildForm(Node page, const FormRow& row) {
  Manager& manager = *Manager::Instance;
  Node form = PlusParts::Fading(page.Column());
  form.Icon(row.Looks.Icon, 72, Style::kAccent).Height(page.Pick(150.f, 100.f));

  // Steps run in the order they are added: first the copies, then the standing answer, last the
  // manager's method, which may replace that answer.
  Event<> submit;
  std::vector<TextField*> fields;
  for (const FieldRow& fieldRow : row.Fields) {
    auto& field = form.Field(Term{fieldRow.Placeholder}).As<TextField>();
    field.Kind = fieldRow.Holds.Kind;
    field.SetInteractable(row.IsUsable());
    // The twin below is the same entry in the other layout, hence the swapped arguments. It is
    // held as a reference to the manager's member and not to the field in it, since the other
    // layout may not be built yet; the member is read only when someone types.
    manager.*page.Pick(fieldRow.Portrait, fieldRow.Landscape) = field;
    // What was typed is still there when the screen turns.
    field.Changed.Add(manager, [&twin = manager.*page.Pick(fieldRow.Landscape, fieldRow.Portrait)](
                                   const std::string& text) { twin->SetText(text); });
    if (fieldRow.Holds.Attach) submit.Add(fieldRow.Holds.Attach(field));
    fields.push_back(&field);
  }
  // The manager says nothing to a sound entry, which leaves this answer standing.
  submit.Add(Call(manager, &Manager::ShowMsg, Term{"plus.noService"}));
  submit.Add(manager, row.Submit);

  // The event is captured by value because the local one ends with this function, so every step
  // has to be added above this line.
  auto& button = form.Primary(Term{row.Button}).Calls([submit] { submit.Invoke(); }).As<Button>();
  button.SetInteractable(row.IsUsable());
  for (TextField* field : fields) {
    // Editing ends by Enter or by moving on, and only Enter leaves the field with the keyboard.
    field->EditEnded.Add(button, [field, &button](const std::string&) {
      if (field->IsEditing()) button.Press();
    });
  }
  return form;
}

Action BuildForms(Node screen) {
  auto& forms = screen.Object().Add<AccountForms>();
  screen.Object().Add<SharedTabBehaviour>();
  screen.BothLayouts([&](Node layout) {
    Node page = layout.Page(Term{"dev.account"}, Call(forms, &AccountForms::Close), 600);
    Node tabs = page.Row(8);
    for (const FormRow& row : kForms) {
      const auto tab = PlusParts::Tab(tabs, row.Looks.Name(), Call(forms, &AccountForms::Show, &row));
      forms.Forms.push_back({&row, BuildForm(page, row), tab});
    }
    Manager& manager = *Manager::Instance;
    page.Label("")
        .Ink(Style::kWarningInk)
        .Height(84)
        .Assign(layout.IsPortrait() ? manager.MsgTextP : manager.MsgTextL);
  });
  // The answer is an action that starts at the login form, whichever form was shown last.
  return Call(forms, &AccountForms::Show, &kForms[0]);
}

}  // namespace

void BuildAccountScreen(Object& systems, Node ui) {
  Object& account = systems.AddChild("VelkosPlusAccountManager");
  // The forms reach the manager through Manager::Instance, so it is added before the screen that
  // needs it.
  account.Add<Manager>().Sources = {"English"};
  account.Add<VelkosPlusUI>();
  account.Add<VelkosPlusDebug>();
  PlusParts::Screen(ui, "OpenAccount", BuildForms);
}

}  // namespace Brevmoor::Velkos

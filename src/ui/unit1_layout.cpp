// The controls and the menu of the main window, placed as designed.
#include <QMenuBar>

#include <utility>
#include <vector>

#include "platform/default_button.h"
#include "platform/form_font.h"
#include "ui/unit1.h"

namespace kestrum {
namespace {

// The controls are placed in this area by absolute position, so its size has to cover them: the
// grid reaches 440 + 169 = 609 across, and the lower buttons reach 336 + 25 = 361 down.
constexpr int ClientWidth = 624;
constexpr int ClientHeight = 379;
constexpr int GridColumns = 5;
constexpr int GridRows = 5;

// The box holds this text until something writes a result into it, so the window asks for data
// from the moment it is built.
TReadOnlyEdit* NewResultBox(QWidget* parent, const QRect& bounds) {
  auto* edit = new TReadOnlyEdit(parent);
  edit->setGeometry(bounds);
  edit->SetText("more data needed");
  return edit;
}

QPushButton* NewButton(QWidget* parent, const QString& caption, const QRect& bounds) {
  auto* button = new QPushButton(caption, parent);
  button->setGeometry(bounds);
  return button;
}

// The object name is set here because NameControls lists the menu bar but not its items; a new
// item gets its name from this call alone.
QAction* NewItem(QMenu* menu, const QString& caption, const char* name) {
  QAction* item = menu->addAction(caption);
  item->setObjectName(QLatin1String(name));
  return item;
}

}  // namespace

// Fills the control pointers that NameControls and SetTabOrder use, so it has to run before both.
// The controls are children of the client widget, which frees them with the window.
void TForm1::CreateControls() {
  auto* client = new QWidget(this);
  // No layout manager is used, so a resized client would leave the controls where they are; the
  // fixed size keeps the design intact.
  client->setFixedSize(ClientWidth, ClientHeight);
  setCentralWidget(client);

  Label1 = new TLabel(QStringLiteral("Data"), 184, 8, client);
  RG2 = new TRadioGroup(QStringLiteral("Axis"), {QStringLiteral("X"), QStringLiteral("Y")}, 2,
                        client);
  RG2->setGeometry(16, 24, 129, 49);
  RG2->SetItemIndex(0);
  RG1 = new TRadioGroup(QStringLiteral("move type"),
                        {QStringLiteral("frictioned"), QStringLiteral("accelerated"),
                         QStringLiteral("constant")},
                        1, client);
  RG1->setGeometry(16, 96, 129, 89);
  // The first item is chosen before Click is connected below, so this initial choice cannot reach
  // RG1Click and from there the document.
  RG1->SetItemIndex(0);
  Label2 = new TLabel(QStringLiteral("velocity"), 16, 224, client);
  EditVel = NewResultBox(client, {72, 220, 96, 21});
  Label4 = new TLabel(QStringLiteral("friction"), 16, 256, client);
  EditFriction = NewResultBox(client, {72, 252, 96, 21});
  Label3 = new TLabel(QStringLiteral("accel"), 16, 288, client);
  EditAccel = NewResultBox(client, {72, 284, 96, 21});

  Memo1 = new TMemo(client);
  Memo1->setGeometry(184, 32, 241, 281);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Tab leaves the memo for the next control in the order made by SetTabOrder, and so cannot be
  // typed into the data.
  Memo1->setTabChangesFocus(true);

  SG1 = new TStringGrid(GridColumns, GridRows, client);
  SG1->setGeometry(440, 32, 169, 281);
  // Works on a copy of the grid's palette, so the other colours stay. Without a colour group
  // setColor covers them all, and the text is black in an inactive or disabled grid too.
  QPalette black = SG1->palette();
  black.setColor(QPalette::Text, Qt::black);
  black.setColor(QPalette::ButtonText, Qt::black);
  SG1->setPalette(black);

  Calculate = NewButton(client, QStringLiteral("Calculate"), {96, 336, 75, 25});
  Previous = NewButton(client, QStringLiteral("Previous"), {184, 336, 75, 25});
  // Starts disabled like its menu item Previous1, as Next does with Next1; a change to one
  // starting state needs the same change in CreateMenu.
  Previous->setEnabled(false);
  EditSubfile = new TReadOnlyEdit(client);
  EditSubfile->setGeometry(272, 336, 65, 21);
  Next = NewButton(client, QStringLiteral("Next"), {352, 336, 75, 25});
  Next->setEnabled(false);
  new TDefaultButton(*this, *Calculate);

  // Connected last, when the controls exist and hold their starting values. Calculate shares
  // StartClick with its menu item, while Next1 and Previous1 have handlers of their own that
  // forward to the ones used here.
  connect(RG1, &TRadioGroup::Click, this, &TForm1::RG1Click);
  connect(Calculate, &QPushButton::clicked, this, &TForm1::StartClick);
  connect(Previous, &QPushButton::clicked, this, &TForm1::PreviousClick);
  connect(Next, &QPushButton::clicked, this, &TForm1::NextClick);
}

// Controls go by their form-definition names, so tools and tests can find them.
void TForm1::NameControls() {
  // Reads each pointer as it stands now, so both CreateControls and CreateMenu must have run:
  // MainMenu2 is set only in the latter.
  const std::pair<QObject*, const char*> names[] = {
      {this, "Form1"},         {Label1, "Label1"},     {Label2, "Label2"},
      {Label3, "Label3"},      {Label4, "Label4"},     {RG1, "RG1"},
      {RG2, "RG2"},            {EditVel, "EditVel"},   {EditFriction, "EditFriction"},
      {EditAccel, "EditAccel"}, {Memo1, "Memo1"},      {SG1, "SG1"},
      {Calculate, "Calculate"}, {Previous, "Previous"}, {EditSubfile, "EditSubfile"},
      {Next, "Next"},          {MainMenu2, "MainMenu2"}};
  for (const auto& [object, name] : names) object->setObjectName(QLatin1String(name));
}

// No shortcut keys and no access letters.
void TForm1::CreateMenu() {
  // The window makes its menu bar on the first call of menuBar and owns it, so nothing here has to
  // delete it.
  MainMenu2 = menuBar();
  File = MainMenu2->addMenu(QStringLiteral("File"));
  File->setObjectName(QStringLiteral("File"));
  Open3 = NewItem(File, QStringLiteral("Open"), "Open3");
  Save3 = NewItem(File, QStringLiteral("Save"), "Save3");
  SaveAs1 = NewItem(File, QStringLiteral("Save As"), "SaveAs1");
  Exit1 = NewItem(File, QStringLiteral("Exit"), "Exit1");
  Actions1 = MainMenu2->addMenu(QStringLiteral("Actions"));
  Actions1->setObjectName(QStringLiteral("Actions1"));
  Calculate1 = NewItem(Actions1, QStringLiteral("Calculate"), "Calculate1");
  Viewmugencode1 = NewItem(Actions1, QStringLiteral("View mugen code"), "Viewmugencode1");
  Subfile1 = MainMenu2->addMenu(QStringLiteral("Subfile"));
  Subfile1->setObjectName(QStringLiteral("Subfile1"));
  AddNew1 = NewItem(Subfile1, QStringLiteral("Add New"), "AddNew1");
  Delete1 = NewItem(Subfile1, QStringLiteral("Delete"), "Delete1");
  Next1 = NewItem(Subfile1, QStringLiteral("Next"), "Next1");
  Next1->setEnabled(false);
  Previous1 = NewItem(Subfile1, QStringLiteral("Previous"), "Previous1");
  Previous1->setEnabled(false);
  Help1 = MainMenu2->addMenu(QStringLiteral("Help"));
  Help1->setObjectName(QStringLiteral("Help1"));
  readme1 = NewItem(Help1, QStringLiteral("readme"), "readme1");
  About1 = NewItem(Help1, QStringLiteral("About"), "About1");

  connect(Open3, &QAction::triggered, this, &TForm1::OpenClick);
  connect(Save3, &QAction::triggered, this, &TForm1::SaveClick);
  connect(SaveAs1, &QAction::triggered, this, &TForm1::SaveAsClick);
  connect(Exit1, &QAction::triggered, this, &TForm1::Exit1Click);
  connect(Calculate1, &QAction::triggered, this, &TForm1::StartClick);
  connect(Viewmugencode1, &QAction::triggered, this, &TForm1::ViewCodeClick);
  connect(AddNew1, &QAction::triggered, this, &TForm1::AddNew1Click);
  connect(Delete1, &QAction::triggered, this, &TForm1::Delete1Click);
  connect(Next1, &QAction::triggered, this, &TForm1::Next1Click);
  connect(Previous1, &QAction::triggered, this, &TForm1::Previous1Click);
  connect(readme1, &QAction::triggered, this, &TForm1::readme1Click);
  connect(About1, &QAction::triggered, this, &TForm1::About1Click);
}

// A radio group is one stop: its selected item takes the tab stop.
void TForm1::SetTabOrder() {
  // Collects the stops in one list, then links neighbours. The order is not that of the screen:
  // RG1 comes before RG2, which stands above it, and Next comes before Previous.
  std::vector<QWidget*> order;
  // Adds the single radio buttons, since these take the focus and not the group around them.
  const auto addItems = [&order](const TRadioGroup& group) {
    for (int i = 0; i < group.ItemCount(); ++i) order.push_back(group.Item(i));
  };
  addItems(*RG1);
  order.insert(order.end(), {EditVel, EditFriction, EditAccel});
  addItems(*RG2);
  order.insert(order.end(), {Memo1, Next, Previous, EditSubfile, Calculate, SG1});
  // Each call puts a widget right behind the one before it, so the pairs must run from front to
  // back. With three and two radio items the list has 3 + 3 + 2 + 6 = 14 widgets, linked by 13
  // calls.
  for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

}  // namespace kestrum

/*
 * Checks which definitions the analyser reports as unreferenced. Most of the tests are table rows:
 * a `Case` holds a small project whose dead lines carry a marker, `MarkedLines` collects those
 * lines, and the parameterised test compares them with `UnreferencedLines`. The marker is a
 * comment in the analysed source, so expectation and input cannot drift apart, and an unmarked
 * definition that gets reported fails the test just as a missed one does. The tests at the end
 * cover what a marker cannot express: components, parameters, the reason a definition is kept, and
 * another start-up object.
 */
#include "engine/engine_fixture.h"

namespace quilmar {
namespace {

/// In these sources, the definitions that nothing refers to are those on the lines that end in
/// " 'dead". All others have to count as used.
struct Case {
  // Becomes part of the test's name, so it has to be unique within its table and may hold only
  // letters, digits and underscores.
  std::string Name;
  std::vector<SourceFile> Files;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// `Case`. Without it, a failing case would be printed as raw bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.Name; }

// Returns the marked lines whole, marker included and outer blanks trimmed, in the order of the
// files and of the lines within them. The comparison is by text and not by line number, so the
// lines that `Module`, `Designed` and `Program` add around a source do not matter.
Texts MarkedLines(const std::vector<SourceFile>& files) {
  Texts lines;
  for (const SourceFile& file : files) {
    // `rest` is a view into the file's text that `TakeLine` shortens from the front. A last line
    // without a line end is still looked at, because the loop runs until nothing is left.
    for (std::string_view rest = file.Text; !rest.empty();) {
      const std::string_view line = Trim(TakeLine(rest));
      if (line.ends_with(" 'dead")) lines.emplace_back(line);
    }
  }
  return lines;
}

/// The module in which the program starts.
SourceFile Program(const std::string& declarations, const std::string& body) {
  // The line break after the declarations is needed: many of them end in the marker, and without
  // the break that comment would swallow `Sub Main()`. Main itself carries no marker, so it has to
  // count as used, which the start-up object set by the test brings about.
  return Module("Start.bas", declarations + "\nSub Main()\n" + body + "\nEnd Sub\n");
}

// Tests both directions at once. `Deposit` is unmarked, so a case that includes this class has to
// reach it, while `Audit` must stay dead in the same run.
const SourceFile Account = Module("Account.cls", R"(
Public Sub Deposit(): End Sub
Public Sub Audit(): End Sub 'dead
)");

/// Has the same members as `Account`, and is never used.
const SourceFile Lookalike = Module("Lookalike.cls", "Public Sub Deposit(): End Sub 'dead\n");

// One rule runs through several tables: a reference counts even if the routine around it is dead.
// In AccessorsPairUp, the dead `Get Owner` is the sole reader of `Depth`, yet `Get Depth` is
// unmarked. A routine's calls to itself do not count, so in ResultIsNoUse the recursive `Total` is
// dead.
class Unreferenced : public EngineTest, public testing::WithParamInterface<Case> {};

TEST_P(Unreferenced, AreExactlyTheDeadDefinitions) {
  // The start-up object keeps the quotation marks inside its value. The project name lets the
  // cases write qualified names such as `Bank.Tools.Chief` and control types such as `Bank.Dial`.
  Project = {.StartupObject = "\"Sub Main\"", .ProjectNames = {"Bank"}};
  // A copy, because the loop reverses the list and the parameter is const.
  std::vector<SourceFile> files = GetParam().Files;
  // Neither the order of the files, nor the hiding of one-letter names, nor the listing of inactive
  // lines may change the answer.
  for (const bool oneLetter : {true, false}) {
    // The settings change together. The first run shows one-letter names, leaves inactive lines
    // out and takes the files as given; the second hides the names, lists the lines and takes the
    // files in reverse. A failure in the second run alone can therefore come from any of the
    // three.
    Options.DoOneLetter = oneLetter;
    Options.ListSkipped = !oneLetter;
    Analyse(files);
    // The expected lines are collected anew in each run, since their order follows that of the
    // files, which the second run has reversed.
    EXPECT_EQ(UnreferencedLines(), MarkedLines(files));
    EXPECT_THAT(User.Messages, IsEmpty());
    std::ranges::reverse(files);
  }
}

// Gives names such as Scope/Unreferenced.AreExactlyTheDeadDefinitions/LetterCaseIsIgnored, so a
// single row can be picked with a test filter.
std::string CaseName(const testing::TestParamInfo<Case>& info) { return info.param.Name; }

// clang-format off
INSTANTIATE_TEST_SUITE_P(Scope, Unreferenced, testing::ValuesIn(std::vector<Case>{
  {"LocalHidesModuleVariable", {Program("Dim n 'dead", "Dim n\nn = 1")}},
  {"CallsOnLinesThatEndInALoneCarriageReturn",
   {Module("Start.bas", "Sub Main()\r Helper\r Other\rEnd Sub\r"),
    Module("Util.bas", "Public Sub Helper(): End Sub\r\nSub Other(): End Sub\nSub Gone(): End Sub 'dead")}},
  {"LocalDoesNotReachTheNextRoutine",
   {Program("Sub First()\nConst Size = 1 'dead\nEnd Sub", "First Size")}},
  {"OwnRoutineHidesPublicOne",
   {Module("Tools.bas", "Public Sub Work(): End Sub 'dead"),
    Module("Start.bas", "Sub Main()\nWork\nEnd Sub\nPrivate Sub Work(): End Sub")}},
  {"PrivateNamesStayInTheirModule",
   {Module("Hidden.bas", "Const Size = 1 'dead\nPrivate Sub Work(): End Sub 'dead"),
    Module("Tools.bas", "Public Const Size = 2\nSub Work(): End Sub"), Program("", "Work Size")}},
  {"ClassMembersNeedAnObject", {Lookalike, Program("", "Deposit")}},
  {"ClassTypesAndEnumsNeedNone",
   {Module("Shapes.cls", "Public Enum Corner\nSharp\nBlunt 'dead\nEnd Enum"),
    Program("", "Dim c As Corner\nc = Sharp")}},
  {"LetterCaseIsIgnored",
   {Module("Tools.bas", "Public Sub DoWork(): End Sub\nSub Rest(): End Sub"),
    Program("", "dowork\nTOOLS.rest")}},
  {"VariableTypeAndLabelShareAName",
   {Program("Private Type Rect\nTop As Long\nEnd Type", "Dim rect As Rect\nrect.Top = 1\nRect: 'dead")}},
  {"ResultIsNoUse",
   {Program("Function Total(n) 'dead\nTotal = Total(n - 1)\nEnd Function", "")}},
  {"LabelsBelongToTheirRoutine",
   {Program("Sub First()\nFailed: 'dead\nEnd Sub",
            "On Error GoTo Failed\nOn 1 GoSub One, Two\nFirst\nOne:\nTwo:\nFailed:\nResume Error\nError:")}},
  {"NamedArgumentIsNoUse", {Program("Const Title = 1 'dead", "MsgBox 1, Title:=2")}},
  {"ParameterOfAnExternalIsNoUse",
   {Program("Const Flags = 1 'dead\nDeclare Sub Go Lib \"x\" (ByVal Flags As Long)", "Go 0")}},
  {"WordsInStringsAndCommentsAreNoUse",
   {Program("Const Size = 1 'dead", "Print \"a \"\"Size\"\"\" ' Size _\nSize\nRem: Size")}},
}), CaseName);

// Uses that stand inside other declarations. In the first row each constant has one place that
// keeps it: A1 and A7 are array bounds, A2 a string length, A3 an enum value, A4 a field's size,
// A5 a parameter's default, and A6 is used only by A7. A type that is used keeps its fields even
// if no code names them, because `GetRect` is handed the whole layout of `Rect`; the fields of the
// unused `Spare` are dead with it. `Trim$` refers to the project's own `Trim`, so the suffix must
// not hide the match.
INSTANTIATE_TEST_SUITE_P(Declarations, Unreferenced, testing::ValuesIn(std::vector<Case>{
  {"BoundsLengthsValuesAndDefaultsAreUses",
   {Program(R"(Const A1 = 1, A2 = 2, A3 = 3, A4 = 4, A5 = 5, A6 = 6
Const A7 = A6 + 1
Dim grid(A1 To 5, A7) As String * A2
Enum Mode
  Plain = A3
End Enum
Type Row
  Cells(A4) As Byte
End Type
Sub Work(Optional m As Mode = A5): Print m: End Sub)", "Dim r As Row\nWork grid(r.Cells(0), Plain)")}},
  {"EachConstantOfAListCounts", {Program("Const A = 1, _\n  B = 2 'dead", "Print A")}},
  {"ResultTypeIsUsed",
   {Program(R"(Type Pair
  First As Long
End Type
Type Span
  Length As Long
End Type
Declare Function Fetch Lib "x" Alias "FetchA" () As Span
Function Make() _
  As Pair()
End Function)", "Make Fetch")}},
  {"AUsedTypeKeepsEveryField",
   {Program("Private Type Rect\nLeft As Long\nTop As Long\nEnd Type\nPrivate Type Spare 'dead\nUnused As Long 'dead\nEnd Type\n"
            "Private Declare Sub GetRect Lib \"u\" (r As Rect)", "Dim r As Rect\nGetRect r")}},
  {"ModuleQualifiedType",
   {Module("Shapes.bas", "Public Type Spot\nX As Long\nEnd Type"),
    Program("", "Dim s As Bank.Shapes.Spot\ns.X = 1")}},
  {"KeywordsAsNames",
   {Module("Tools.bas", "Public Const Width = 1, Year = 2\nFunction Split(): End Function\nFunction Trim(): End Function"),
    Module("Shapes.cls", "Public Enum Side\nLeft\nEnd Enum"),
    Program("Private Name As Side", "Dim Property, Option\nOption = Property\nName = Split(Width, Year, Left, Trim$(\"\"))")}},
}), CaseName);

// A member call keeps the member of the object's own type, so `Lookalike` stays dead beside
// `Account`. If the type is unknown, public members of that name in any class are kept, but not
// Friend or Private ones, nor routines of standard modules. Accessors are told apart by use:
// `b.Items(1) = 2` reads `Items`, which takes no index, and leaves its Let dead, while `b.Cell(1)
// = 2` calls the Let with n and v. In the designer row, `Idle = 1` lies within the Font block, so
// it does not set the control's `Idle`.
INSTANTIATE_TEST_SUITE_P(Members, Unreferenced, testing::ValuesIn(std::vector<Case>{
  {"OfAVariable", {Account, Lookalike, Program("", "Dim a As Account\na.Deposit")}},
  {"OfAnArrayElement", {Account, Lookalike, Program("Dim all(9) As New Account", "all(Len(\")\")).Deposit")}},
  {"OfAFunctionResult",
   {Account, Lookalike, Program("Function Find(n) As Account: End Function", "Call Find(1).Deposit")}},
  {"OfANewObjectInAnyVariable",
   {Account, Lookalike, Program("Dim o As Object", "Set o = New Account\no.Deposit")}},
  {"OfAKnownLibraryTypeAreNoUse",
   {Lookalike, Designed("Panel.frm", "Form", "Begin VB.TextBox Text1\nEnd\n", "Sub Form_Load()\nText1.Deposit\nEnd Sub"),
    Program("Dim t As TextBox, c As Collection", "t.Deposit\nc.Deposit\nApp.Deposit")}},
  {"OfAnUnknownObjectMayBeAnyPublicOne",
   {Module("Teller.cls", R"(Public Sub Deposit(): End Sub
Friend Sub Audit(): End Sub 'dead
Private Sub Count(): End Sub 'dead
Public Property Let Rate(v): End Property
Public Property Get Rate(): End Property 'dead
Public Sub Spin(): End Sub 'dead
Public Sub Halt(): End Sub 'dead
Public Sub Close(): End Sub
Public Function Child() As Teller: End Function)"),
    Module("Tools.bas", "Public Sub Deposit(): End Sub 'dead"),
    Designed("Panel.frm", "Form", "", "Sub Form_Load()\nControls(1).Spin\nMe.Parent.Halt\nEnd Sub"),
    // Another build passes Take whatever it likes.
    Program("Dim o As Object, c As Collection, v\nSub Take(Source)\n"
            "Set o = Source\nc.Add Source\nv = Source\n"
            "o.Deposit.Value\nGetObject(\"x\").Audit\nc(1).Rate = 2\nWith c.Item(2)\n.Child.Close\nEnd With\nv.Count\n"
            "End Sub\n#If DEBUG_TOOLS Then\nTake Nothing\n#End If", "")}},
  {"ThroughMembersAndWith",
   {Account, Lookalike, Module("Branch.cls", "Public Property Get Own(n) As Account: End Property"),
    Program("Type Site\nOffice As Branch\nEnd Type\nType Town\nSites(3) As Site\nEnd Type",
            "Dim t As Town\nWith t.Sites(1)\nWith .Office.Own(2)\nIf 1 Then .Deposit\nEnd With\nEnd With")}},
  {"OfWithNew", {Account, Lookalike, Program("", "With New Account\n.Deposit\nEnd With")}},
  {"ThroughADefaultMember",
   {Account, Lookalike,
    Module("Accounts.cls", R"(Public Property Get Item(n) As Account
Attribute Item.VB_UserMemId = 0
End Property
Public Function NewEnum()
Attribute NewEnum.VB_UserMemId = -4
End Function)"),
    Program("Dim all As Accounts", "all(1).Deposit")}},
  {"ThroughMeModuleAndProject",
   {Module("Clerk.cls", "Sub Begin()\nMe.Finish\nEnd Sub\nSub Finish(): End Sub"),
    Module("Tools.bas", "Public Chief As Clerk\nSub Work(): End Sub"),
    Program("", "Bank.Tools.Chief.Begin\nBank.Work")}},
  {"OfAUserControlOnAForm",
   {Designed("Dial.ctl", "UserControl", "", "Sub Spin(): End Sub\nSub Halt(): End Sub 'dead"),
    Designed("Panel.frm", "Form", "Begin Bank.Dial speed\nEnd\n", ""), Program("", "Panel!speed.Spin")}},
  {"OfTheRightTypeOnly",
   {Program("Type A 'dead\nX As Long 'dead\nEnd Type\nType B\nX As Long\nY As Long\nEnd Type", "Dim v As B\nv.X = Len(v.Y)")}},
  {"OfAnEnum",
   {Program("Enum A 'dead\nNone 'dead\nEnd Enum\nEnum B\nNone\n[_Last]\nEnd Enum", "Print B.None, [_Last]")}},
  {"SimilarClassNamesStayApart",
   {Module("Class1.cls", "Sub Run(): End Sub 'dead"), Module("Class10.cls", "Sub Run(): End Sub"),
    Program("", "Dim c As Class10\nc.Run")}},
  {"IndexedAssignmentNeedsAnIndexedLet",
   {Module("Box.cls", R"(Property Get Items(): End Property
Property Let Items(v): End Property 'dead
Property Get Cell(n): End Property 'dead
Property Let Cell(n, v): End Property)"),
    Program("Property Get Own(): End Property\nProperty Set Own(v): End Property 'dead",
            "Dim b As Box\nb.Items(1) = 2\nb.Cell(1) = 2\nSet Own(1) = b")}},
  {"NewObjectGoesToPropertySet",
   {Account, Program("Property Get Own(): End Property 'dead\nProperty Set Own(v): v.Deposit: End Property",
                     "Set Own = New Account\nAccount.Deposit")}},
  {"ByNameAndThroughScripts",
   {Module("Host.cls", R"(Public Sub Run(): End Sub
Public Function Config() As Settings: End Function
Public Colour As Palette
Private Sub Hidden(): End Sub 'dead)"),
    Module("Settings.cls", "Public Property Get Size() As Long: End Property\nPublic Sub Reset(): End Sub"),
    Module("Palette.cls", "Public Property Get Red() As Long: End Property"),
    Module("Other.cls", R"(Public Sub Run(): End Sub 'dead
Public Sub Refresh(): End Sub
Public Property Let Mode(v): End Property 'dead
Public Property Get Mode(): End Property)"),
    Program("Public Shared As New Host",
            "Dim sc As Object, o As Object\nsc.AddObject \"host\", Shared, True\n"
            "CallByName o, \"Refresh\", VbMethod\nPrint CallByName(o, \"Mode\", VbGet)")}},
  {"ThroughWhatAScriptsCollectionHolds",
   {Module("Host.cls", "Public Function Friends() As Collection: End Function"),
    Module("Buddy.cls", "Public Property Get Away() As Boolean: End Property\nPrivate Sub Tidy(): End Sub 'dead"),
    Module("Tools.bas", "Public Sub Share(): End Sub 'dead"),
    Program("", "Dim sc As Object\nsc.AddObject \"host\", New Host")}},
  {"ByTheFormDesignerAndThePropertiesWindow",
   {Designed("Dial.ctl", "UserControl", "", R"(Public Property Get Layout(): End Property
Public Property Let Layout(v): End Property
Public Property Get Font(): End Property
Public Property Set Font(v): End Property
Public Property Get Speed(): End Property
Public Property Let Speed(v): End Property
Public Property Get Idle(): End Property 'dead
Public Property Let Idle(v): End Property 'dead
Public Property Get Tint(): End Property
Friend Property Let Tint(v): End Property 'dead
Private Property Set Tint(v): End Property 'dead
Friend Property Get Shade(): End Property
Public Property Let Shade(v): End Property 'dead
Private Sub UserControl_InitProperties()
  Speed = 1
  Print Tint, Shade
End Sub)"),
    Designed("Panel.frm", "Form",
             "Begin Bank.Dial dial1\nLayout = 2\nBeginProperty Font {0BE3}\nIdle = 1\nEndProperty\nEnd\n", "")}},
  {"AccessorsPairUp",
   {Module("Box.cls", R"(Friend Property Let Size(v): End Property
Public Property Get Size(): End Property 'dead
Property Let Label(v): End Property 'dead
Static Property Get Label(): End Property
Public Property Set Owner(v): End Property
Public Property Let Owner(v): End Property 'dead
Public Property Get Owner() 'dead
  Owner = Depth
End Property
Private Property Get Depth(): End Property
Private Property Let Depth(v): End Property 'dead)"),
    Program("", "Dim b As Box\nIf b.Label = 1 Then Beep Else b.Size _\n= 2\nSet b.Owner = b")}},
}), CaseName);

/// Another build gives `Scan` a header of its own, which its lines below belong to, and has a
/// routine that ends within its branch.
const std::string ParseModule = R"(Sub Prev() 'dead
Failed: 'dead
End Sub
#If WIDE Then
Function Scan(a, b)
  On Error GoTo Failed
  If b Then Scan = Scan(a - 1, b)
#Else
Function Scan(a) 'dead
#End If
  Scan = a
Failed:
End Function
Sub Tidy() 'dead
Done: 'dead
End Sub
#If WIDE Then
Sub Sweep()
  GoTo Done
Done:
End Sub
#End If)";

/// Two user controls with the same members, and a form that holds the first of them.
const SourceFile Dial = Designed("Dial.ctl", "UserControl", "", R"(Public Function GetHeight(): End Function
Public Sub Tip(): End Sub
Public Property Get Left(): End Property 'dead
Public Property Get Top(): End Property
Public Sub Refresh(): End Sub
Private Sub UserControl_Initialize()
  Register Me
End Sub)");
// Nothing creates or holds a `Knob`. Its members share their names with those of `Dial`, so they
// stay dead only if the calls through Object and Variant variables are narrowed to the objects
// that really arrive there.
const SourceFile Knob = Designed("Knob.ctl", "UserControl", "", R"(Public Function GetHeight(): End Function 'dead
Public Sub Tip(): End Sub 'dead
Public Sub Refresh(): End Sub 'dead)");
// The two blocks named `dials` form a control array. `Set target = dials(1)` makes target a
// `Dial`, which keeps `GetHeight`, and `Theme dials` hands the array to `buttons`, which keeps
// `Tip`. `target.Left` is answered by the property that the container adds to a control, so Dial's
// own `Left` is dead, whereas `target.Object.Top` goes past the container and keeps `Top`.
// `Refresh` of this form is dead because `Register` receives nothing but the `Dial` that passes
// `Me`.
const SourceFile Board = Designed("Board.frm", "Form", "Begin Bank.Dial dials\nIndex = 0\nEnd\nBegin Bank.Dial dials\nIndex = 1\nEnd\n", R"(Public Sub Refresh(): End Sub 'dead
Private Sub Form_Load()
  Dim target As Object
  Set target = dials(1)
  If target.GetHeight > dials(0).Width Then Theme dials
  Print target.Left, target.Object.Top
End Sub)");
/// Is a routine of a standard module, which only the calls that the run sees reach.
const SourceFile Tools = Module("Tools.bas", R"(Public Sub Theme(ByRef buttons As Variant)
  buttons(0).Tip
End Sub
Public Sub Register(ByVal client As Object)
  client.Refresh
End Sub)");

// Here an Object variable stands for the objects that can reach it by assignment, argument,
// result, collection or event. What goes into outside code may come back from it: `vault` is given
// a `Safe`, so `back.Lock` keeps Safe's `Lock` and not Door's, and a callback's parameter is
// treated alike. If callers are in inactive code, the declared kind still limits the choice: `f As
// Form` reaches Panel's `Refresh` and `c As Control` that of `Dial`, but neither reaches `Teller`.
// `c.Move` is the container's method, so Dial's own `Move` stays dead.
INSTANTIATE_TEST_SUITE_P(Flow, Unreferenced, testing::ValuesIn(std::vector<Case>{
  {"ThroughVariablesParametersAndMe", {Dial, Knob, Board, Tools}},
  {"ThroughAFunctionsResult",
   {Account, Lookalike, Program("Function Make() As Object\nSet Make = New Account\nEnd Function", "Dim o As Object\nSet o = Make()\no.Deposit")}},
  {"ThroughACollectionsItems",
   {Account, Lookalike, Program("", "Dim all As New Collection, each\nall.Add New Account\nFor Each each In all\neach.Deposit\nNext\nall.Item(1).Deposit")}},
  {"BackFromARoutineThatFillsItsParameter",
   {Account, Lookalike, Program("Sub Fill(o)\nSet o = New Account\nEnd Sub", "Dim x\nFill x\nx.Deposit")}},
  {"ThroughWhatALibraryIsGiven",
   {Module("Safe.cls", "Public Sub Lock(): End Sub"), Module("Door.cls", "Public Sub Lock(): End Sub 'dead"),
    Program("", "Dim vault As Object, back As Object\nSet vault = CreateObject(\"Vault.Keeper\")\n"
                "vault.Keep New Safe\nSet back = vault.Give\nback.Lock")}},
  {"ThroughAnEventThatTheProjectRaises",
   {Module("Clock.cls", "Event Tick(source As Object)\nSub Run()\nRaiseEvent Tick(New Account)\nEnd Sub"),
    Account, Lookalike,
    Module("Watcher.cls", "Private WithEvents m_clock As Clock\nPrivate Sub m_clock_Tick(source As Object)\nsource.Deposit\nEnd Sub\nSub Class_Initialize()\nm_clock.Run\nEnd Sub")}},
  {"ThroughAFormsTagAndAnInterface",
   {Account, Lookalike, Module("IMaker.cls", "Public Function Make() As Object: End Function"),
    Module("Maker.cls", "Implements IMaker\nPrivate Function IMaker_Make() As Object\nSet IMaker_Make = New Account\nEnd Function"),
    Designed("Panel.frm", "Form", "", "Sub Form_Load()\nDim m As IMaker, o As Object\nSet m = New Maker\nSet Me.Tag = m.Make()\nSet o = Me.Tag\no.Deposit\nEnd Sub")}},
  {"ADeclaredKindNarrowsWhatAnyCodeGives",
   {Designed("Dial.ctl", "UserControl", "", "Public Sub Refresh(): End Sub\nPublic Sub Move(): End Sub 'dead"),
    Module("Teller.cls", "Public Sub Refresh(): End Sub 'dead\nPublic Sub Move(): End Sub 'dead"),
    Designed("Panel.frm", "Form", "", "Public Sub Refresh(): End Sub"),
    Program("Sub Display(f As Form, c As Control)\nf.Refresh\nc.Refresh\nc.Move\nEnd Sub\n#If DEBUG_TOOLS Then\nDisplay Nothing\n#End If", "")}},
  {"AReadNeverCallsALet",
   {Module("Gauge.cls", "Public Property Let Rate(v): End Property 'dead\nPublic Property Set Face(v): End Property 'dead\nPublic Property Let Face(v): End Property"),
    Program("", "Dim g As Object\nSet g = New Gauge\nPrint g.Rate\ng.Face = 1")}},
  {"ACallbackGetsWhatOutsideCodeHolds",
   {Module("Safe.cls", "Public Sub Lock(): End Sub\nPublic Sub Open(): End Sub"),
    Module("Door.cls", "Public Sub Lock(): End Sub 'dead\nPublic Sub Open(): End Sub 'dead"),
    Module("Timers.bas", "Public Sub OnTick(ByVal o As Object)\no.Lock\nEnd Sub\nPublic Sub OnTock(ByVal o As Object)\no.Open\nEnd Sub"),
    Program("Private Declare Sub Hold Lib \"k\" (ByVal o As Object)\nPrivate Declare Function SetTimer Lib \"user32\" (ByVal h As Long, ByVal id As Long, ByVal ms As Long, ByVal f As Long) As Long",
            "Hold New Safe\nSetTimer 0, 0, 1, AddressOf Timers.OnTick\nSetTimer 0, 0, 1, AddressOf OnTock")}},
  {"CollectionsOwnMembers",
   {Module("Stack.cls", "Public Sub Remove(n): End Sub 'dead\nPublic Sub Add(n): End Sub 'dead"),
    Designed("Panel.frm", "Form", "", "Sub Form_Load()\nDim groups(3) As Collection\ngroups(1).Remove 1\nControls.Add \"VB.Label\", \"x\"\nControls.Remove \"x\"\nEnd Sub")}},
}), CaseName);

// Code in an inactive branch keeps what it names, as `Dump` keeps `Trace` and `Wide`, but branches
// under a constant 0 or False keep nothing. `UNUSED` is dead although `Dump` mentions it, since
// there it is a parameter that hides the constant. In `ParseModule`, the inactive header of `Scan`
// owns the lines after `#End If`, so `GoTo Failed` means the label in Scan and not the one in
// `Prev`. Likewise `GoTo Done` finds the label of `Sweep`, not that of `Tidy`.
INSTANTIATE_TEST_SUITE_P(OtherBuilds, Unreferenced, testing::ValuesIn(std::vector<Case>{
  {"NeedWhatTheirCodeNames",
   {Module("Api.bas", R"(#If VBA7 Then
Private Declare PtrSafe Function GetTick Lib "k" () As LongPtr
#Else
Private Declare Function GetTick Lib "k" () As Long 'dead
#End If
Const UNUSED = 1 'dead
Private Type Wide
  Size As Long
End Type
#If DEBUG_TOOLS Then
Sub Dump(ByVal UNUSED As Long)
  Dim w As Wide
  Trace
End Sub
#ElseIf 0 Then
Sub Lost(): End Sub
#End If
#If False Then
Trace UNUSED
#End If
Sub Trace(): End Sub
Function Walk(n) 'dead
#If DEBUG_TOOLS Then
  Walk = Walk(n - 1)
#End If
End Function)"), Program("", "")}},
  {"BelongToTheRoutineOfTheirBranch", {Module("Parse.bas", ParseModule), Program("", "")}},
}), CaseName);

// A handler counts as used if the part of its name before the event belongs to something in its
// own module that raises events. That part may itself hold an underscore: `mnu_File_Click` is
// `mnu_File` and Click, so cutting at the first underscore would lose it. In a standard module the
// same names are ordinary routines and dead. An event is kept by being raised, like `Chime`, or by
// being handled, like `Tick`; `Halt` is neither. For `stdole.IFont`, the prefix is the last part,
// `IFont`.
INSTANTIATE_TEST_SUITE_P(Handlers, Unreferenced, testing::ValuesIn(std::vector<Case>{
  {"OfFormsAndControls",
   {Designed("Panel.frm", "MDIForm", "Begin VB.Menu mnu_File\nBegin VB.Menu mnuOpen\nEnd\nEnd\n", R"(
Private Sub MDIForm_Load(): End Sub
Private Sub mnu_File_Click(): End Sub
Private Sub MNUOPEN_Click(): End Sub
Private Sub mnuGone_Click(): End Sub 'dead)"),
    Program("Sub mnuOpen_Click(): End Sub 'dead\nSub m_Work(): End Sub 'dead\nSub Class_Initialize(): End Sub 'dead", "")}},
  {"OfOtherHosts",
   {Module("Thing.cls", "Private Sub Class_Terminate(): End Sub"),
    Designed("Dial.ctl", "UserControl", "", "Private Sub UserControl_Paint(): End Sub"),
    Designed("General.pag", "PropertyPage", "", "Private Sub PropertyPage_ApplyChanges(): End Sub"),
    Designed("Sheet.dob", "UserDocument", "", "Private Sub UserDocument_Show(): End Sub")}},
  {"OfWithEventsVariables",
   {Module("Clock.cls", "Event Tick(n As Long)\nEvent Chime()\nEvent Halt() 'dead\nSub Class_Initialize()\nRaiseEvent Chime\nEnd Sub"),
    Module("Watcher.cls", R"(Private WithEvents m_clock As Clock, WithEvents rs As ADODB.Recordset
Private plain As Clock 'dead
Private Sub m_clock_Tick(n As Long): End Sub
Private Sub rs_MoveComplete(): End Sub
Private Sub plain_Tick(n As Long): End Sub 'dead)")}},
  {"OfInterfaces",
   {Module("IShape.cls", "Public Property Get Area(): End Property"),
    Module("Disc.cls", R"(Implements IShape
Implements stdole.IFont
Private Property Get IShape_Area(): End Property
Private Sub IFont_Clone(): End Sub
Private Sub IOther_Clone(): End Sub 'dead)")}},
}), CaseName);
// clang-format on

using Reach = EngineTest;

TEST_F(Reach, ExposedClassesOfAComponentServeItsClients) {
  // `Sub Work` names no access level and is therefore public, while the plain `Dim cache` is
  // private.
  const std::vector<SourceFile> files = {
      Module("Api.cls", R"(Attribute VB_Exposed = True
Public Sub Open(): End Sub
Public Event Done()
Public Enum Modes
  Quiet
End Enum
Public Count As Long
Friend Sub Tune(): End Sub
Private Sub Hide(): End Sub
Dim cache
Sub Work(): End Sub)"),
      Module("Helper.cls", "Attribute VB_Exposed = False\nPublic Sub Assist(): End Sub\n"),
      Module("Tools.bas", "Public Sub Share(): End Sub\n")};
  const Texts neverUsed = {"Friend Sub Tune(): End Sub", "Private Sub Hide(): End Sub", "Dim cache",
                           "Public Sub Assist(): End Sub", "Public Sub Share(): End Sub"};
  // All three files belong to the component, which shows that this is not enough: `Helper` is not
  // exposed and `Tools` is no class, so their public routines are still listed.
  Project.ComponentFiles = {Work / "Api.cls", Work / "Helper.cls", Work / "Tools.bas"};
  Analyse(files);
  EXPECT_EQ(UnreferencedLines(), neverUsed);

  // In a program, nobody outside can call them.
  Project.ComponentFiles.clear();
  Analyse(files);
  // The six more are what only clients could reach in `Api`: `Open`, `Done`, `Modes`, `Quiet`,
  // `Count` and `Work`.
  EXPECT_THAT(UnreferencedLines(), testing::SizeIs(neverUsed.size() + 6));
}

TEST_F(Reach, OnlyItsRoutinesBodyUsesAParameter) {
  // Parameters are never removed, so listing one whose routine's callers pass it loses nothing.
  AnalyseCode(
      "Sub Main()\nDraw 1, 2\nEnd Sub\nSub Draw(ByVal x, ByVal y)\nPrint x\nEnd Sub\n"
      "Sub Idle(ByVal z)\nEnd Sub\n");
  // Looks up the first definition of a name that has to be in the table, since the result of
  // `FindMem` is used without a check. It returns a reference into the tables, not a copy.
  const auto parameter = [&](std::string_view name) -> const Definition& {
    return Tables->MemTable[*Tables->FindMem(name)].Definitions[0];
  };
  EXPECT_TRUE(parameter("x").Referenced);
  // Main passes 2 for y, but `Draw` never reads it, so the argument alone does not count as a use.
  EXPECT_FALSE(parameter("y").Referenced);
  EXPECT_FALSE(parameter("z").Referenced);
}

TEST_F(Reach, AnUnlistedDesignerBlockStillSetsProperties) {
  Analyse({Designed("Dial.ctl", "UserControl", "", "Public Property Let Layout(v): End Property"),
           Designed("Panel.frm", "Form", "Begin Bank.Dial dial1\nLayout = 2\nEnd\n", "")});
  const Definition& layout = Tables->MemTable[*Tables->FindMem("Layout")].Definitions[0];
  EXPECT_TRUE(layout.KeptBy.Has(Keeper::Designer));
  // The one occurrence is the declaration. The line `Layout = 2` in the form's block leaves no
  // entry of its own, so the reason in `KeptBy` is the only trace of that use.
  EXPECT_THAT(Occurrences("Layout"), testing::SizeIs(1));
}

TEST_F(Reach, AnInactiveLineIsShownWhereTheListingHoldsIt) {
  const std::string code = "#If DEBUG Then\nTrace\n#End If\nSub Trace(): End Sub\n";
  Options.ListSkipped = true;
  AnalyseCode(code);
  EXPECT_THAT(Occurrences("Trace"), ElementsAre("2 #", "4 # [SUB]"));

  Options.ListSkipped = false;
  AnalyseCode(code);
  EXPECT_THAT(Occurrences("Trace"), ElementsAre("4 # [SUB]"));
  const Definition& trace = Tables->MemTable[*Tables->FindMem("Trace")].Definitions[0];
  EXPECT_TRUE(trace.Referenced);
  EXPECT_TRUE(trace.KeptBy.Has(Keeper::InactiveCode));
}

using StartUp = EngineTest;

// The counterpart of the tables above, where the start-up object is Sub Main. Here the program
// starts with a form and nothing calls `Main`, so its name alone must not keep it.
TEST_F(StartUp, MainIsUsedOnlyWhenTheProgramStartsThere) {
  Project.StartupObject = "\"frmMain\"";
  AnalyseCode("Sub Main()\nEnd Sub\n");
  EXPECT_THAT(UnreferencedLines(), ElementsAre("Sub Main()"));
}

}  // namespace
}  // namespace quilmar

VERSION 5.00
Begin VB.Form frmDesk 
   Caption         =   "Lending Desk"
   ClientHeight    =   3600
   ClientLeft      =   60
   ClientTop       =   345
   ClientWidth     =   6000
   LinkTopic       =   "Form1"
   ScaleHeight     =   3600
   ScaleWidth      =   6000
   StartUpPosition =   2  'CenterScreen
   Begin VB.CommandButton cmdReturn 
      Caption         =   "&Return"
      Height          =   375
      Left            =   4680
      TabIndex        =   4
      Top             =   3120
      Width           =   1215
   End
   Begin VB.CommandButton cmdLend 
      Caption         =   "&Lend"
      Height          =   375
      Left            =   3360
      TabIndex        =   3
      Top             =   3120
      Width           =   1215
   End
   Begin VB.TextBox txtBorrower 
      Height          =   315
      Left            =   1080
      TabIndex        =   2
      Top             =   3150
      Width           =   2175
   End
   Begin VB.ListBox lstBooks 
      Height          =   2790
      Left            =   120
      TabIndex        =   0
      Top             =   120
      Width           =   5775
   End
   Begin VB.Label lblBorrower 
      Caption         =   "&Borrower:"
      Height          =   255
      Left            =   120
      TabIndex        =   1
      Top             =   3180
      Width           =   855
   End
End
Attribute VB_Name = "frmDesk"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = False
Attribute VB_PredeclaredId = True
Attribute VB_Exposed = False
Option Explicit

Private WithEvents mLoan As CLoan
Attribute mLoan.VB_VarHelpID = -1

Private Sub Form_Load()
    Me.Caption = APP_TITLE
    ShowBooks
End Sub

Private Sub cmdLend_Click()
    If lstBooks.ListIndex < 0 Then Exit Sub
    Set mLoan = New CLoan
    mLoan.Borrower = txtBorrower.Text
    mLoan.CheckOut lstBooks.ListIndex + 1
    WriteLog "Lent to " & mLoan.Borrower
    ShowBooks
End Sub

Private Sub cmdReturn_Click()
    mLoan.CheckIn
    Set mLoan = Nothing
    ShowBooks
End Sub

Private Sub mLoan_Overdue(ByVal Fine As Currency)
    MsgBox mLoan.Borrower & " owes " & Format$(Fine, "Currency"), vbInformation, APP_TITLE
End Sub

Private Sub ShowBooks()
    Dim i As Long

    lstBooks.Clear
    For i = 1 To BookCount
        lstBooks.AddItem modCatalogue.Describe(Books(i))
    Next i
    cmdLend.Enabled = mLoan Is Nothing
    cmdReturn.Enabled = Not cmdLend.Enabled
End Sub

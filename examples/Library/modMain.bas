Attribute VB_Name = "modMain"
' Start-up and logging for the lending desk.
Option Explicit

#Const TIMESTAMPS = True

Private Declare Function GetTickCount Lib "kernel32" () As Long
Private Declare Function MessageBeep Lib "user32" (ByVal wType As Long) As Long

Public Const APP_TITLE As String = "Lending Desk"
Private Const LOG_FILE As String = "library.log"
Private Const HELP_FILE As String = "library.hlp"

Private mStarted As Long

Public Sub Main()
    On Error GoTo ErrHandler
    mStarted = GetTickCount()
#If DEMO Then
    AddBook "A Sample Book", "A. N. Author", 1999
#Else
    LoadCatalogue App.Path & "\books.txt"
#End If
    frmDesk.Show
    Exit Sub

ErrHandler:
    MsgBox "Cannot start: " & Err.Description, vbCritical, APP_TITLE
End Sub

Public Sub WriteLog(ByVal Message As String)
#If LOGGING Then
    Dim hFile As Integer

    hFile = FreeFile
    Open App.Path & "\" & LOG_FILE For Append As #hFile
    #If TIMESTAMPS Then
    Print #hFile, GetTickCount() - mStarted; " ";
    #End If
    Print #hFile, Message
    Close #hFile
#End If
End Sub

Private Function PadLeft(ByVal Value As String, ByVal Size As Integer) As String
    PadLeft = Right$(Space$(Size) & Value, Size)
End Function

Attribute VB_Name = "modCatalogue"
' The books that the library owns.
Option Explicit

Public Enum BookStatus
    bsOnShelf
    bsOnLoan
    bsLost
End Enum

Public Type BookRecord
    Title As String
    Author As String
    Published As Integer
    Status As BookStatus
End Type

Private Type ShelfMark
    Aisle As Integer
    Shelf As Integer
End Type

Public Const MAX_BOOKS As Long = 500
Public Const LOAN_DAYS As Integer = 21
Public Const MAX_RENEWALS As Integer = 2

Public Books(1 To MAX_BOOKS) As BookRecord
Public BookCount As Long

Public Sub LoadCatalogue(ByVal FileName As String)
    Dim hFile As Integer
    Dim sLine As String, sHeader As String
    Dim Fields() As String

    On Error GoTo ErrHandler
    hFile = FreeFile
    Open FileName For Input As #hFile
    Do Until EOF(hFile)
        Line Input #hFile, sLine
        Fields = Split(sLine, ";")
        AddBook Fields(0), Fields(1), CInt(Fields(2))
    Loop
    Close #hFile
    Exit Sub

ErrHandler:
    WriteLog "Catalogue not read: " & Err.Description
    Close #hFile
End Sub

Public Sub AddBook(ByVal NewTitle As String, ByVal NewAuthor As String, _
                   ByVal NewYear As Integer)
    If BookCount = MAX_BOOKS Then Exit Sub
    BookCount = BookCount + 1
    With Books(BookCount)
        .Title = NewTitle
        .Author = NewAuthor
        .Published = NewYear
        .Status = bsOnShelf
    End With
End Sub

Public Function Describe(Book As BookRecord) As String
    Describe = Book.Title & " (" & Book.Author & ", " & Book.Published & ")"
    Select Case Book.Status
        Case bsOnLoan
            Describe = Describe & " - on loan"
        Case bsLost
            Describe = Describe & " - lost"
    End Select
ErrHandler:
End Function

Public Function CountByAuthor(ByVal Wanted As String) As Long
    Dim i As Long

    For i = 1 To BookCount
        If Books(i).Author = Wanted Then CountByAuthor = CountByAuthor + 1
    Next i
End Function

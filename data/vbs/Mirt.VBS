' Quandrel sensor for WhatsUp Gold: the script of an Active Script Monitor (VBScript).
' Quandrel fills in the sensor program, its parameters and the channel this monitor watches.
' The monitor is down when the program answers an error, the channel is missing, or the
' channel's state is red (3).
Const Sensor = "%Sensor"
Const Param = "%Param"
Const Channel = "%Channel"

Dim shell, folder, run, line, found, failed, state
Set shell = CreateObject("WScript.Shell")
folder = Left(Sensor, InStrRev(Replace(Sensor, "/", "\"), "\"))
If folder <> "" Then shell.CurrentDirectory = folder
Set run = shell.Exec("""" & Sensor & """ " & Param)
found = ""
failed = False
Do While Not run.StdOut.AtEndOfStream
  line = Trim(run.StdOut.ReadLine())
  If InStr(1, line, "<Error>", vbTextCompare) > 0 Then failed = True
  If found = "" And Left(line, 2) = "> " And InStr(1, line, Channel & ":", vbTextCompare) > 0 Then found = line
Loop

state = ""
If Mid(found, 4, 1) = ":" Then state = Mid(found, 3, 1)
If failed Or found = "" Or state = "3" Then
  Context.SetResult 1, "Channel " & Channel & ": " & found
Else
  Context.SetResult 0, found
End If

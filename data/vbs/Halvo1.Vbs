' Quandrel sensor for SolarWinds Orion: the script of a Windows Script Monitor (VBScript).
' Script arguments: the profile only (a sensor without parameters).
' In the SAP family the sensor program comes first ("SAP CpuUsage.Exe"); in the other families
' name it in Program below. Quandrel fills in the folder of the sensor programs and profiles.
Const Base = "%Path"
Const Program = ""

Dim shell, run, line, args, first, i, failed, statistics
Set shell = CreateObject("WScript.Shell")
shell.CurrentDirectory = Base
first = 0
args = Program
If WScript.Arguments.Count > 0 Then
  If LCase(Right(WScript.Arguments(0), 4)) = ".exe" Then
    args = WScript.Arguments(0)
    first = 1
  End If
End If
args = """" & Base & "\" & args & """"
If WScript.Arguments.Count > first Then args = args & " " & WScript.Arguments(first)

Set run = shell.Exec(args)
failed = False
statistics = 0
Do While Not run.StdOut.AtEndOfStream
  line = Trim(run.StdOut.ReadLine())
  If InStr(1, line, "<Error>", vbTextCompare) > 0 Then failed = True
  If Left(line, 10) = "Statistic." Then statistics = statistics + 1
  If Left(line, 10) = "Statistic." Or Left(line, 8) = "Message." Then WScript.Echo line
Loop

If failed Or statistics = 0 Then
  WScript.Echo "Message.Error: No answer of the sensor"
  WScript.Quit 1
End If
WScript.Quit 0

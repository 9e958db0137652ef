; SPDX-FileCopyrightText: The Вентар authors
; SPDX-License-Identifier: GPL-3.0-or-later

; The installer of Вентар for the current user: no administrator rights,
; a folder under the user's local programs, a Start menu entry, and an
; uninstaller listed under Apps. Neither replaces nor removes a program
; that is running: each asks to close it first, and a silent run (/S) ends
; with a non-zero exit code and changes nothing. Run by the build with
;   makensis -INPUTCHARSET UTF8 -DVERSION=… -DSTAGE=<folder with ventar.exe>
;     -DOUTFILE=… -DICON=… -DPUBLISHER=… -DHOMEPAGE=… [-DSIGN=…] installer.nsi
; (make-packages.sh).
Unicode true
Target amd64-unicode
ManifestDPIAware true
SetCompressor /SOLID lzma
RequestExecutionLevel user
; A signed release signs the uninstaller too, as it is made (-DSIGN=command).
!ifdef SIGN
  !uninstfinalize '${SIGN}' = 0
!endif

!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "LogicLib.nsh"

!define ID "ru.ventar.Ventar"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${ID}"

Name "Вентар"
Caption "Установка Вентара"
UninstallCaption "Удаление Вентара"
OutFile "${OUTFILE}"
; A file that cannot be written stops the installation: it is never
; skipped, silently or not.
AllowSkipFiles off
InstallDir "$LOCALAPPDATA\Programs\Ventar"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "Вентар ${VERSION}"

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=1049 "ProductName" "Вентар"
VIAddVersionKey /LANG=1049 "FileDescription" "Установка Вентара ${VERSION}"
VIAddVersionKey /LANG=1049 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1049 "LegalCopyright" "© ${PUBLISHER}, GNU GPL 3 or later"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\ventar.exe"
!insertmacro MUI_PAGE_LICENSE "${STAGE}\LICENSE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Russian"

; Windows keeps a running program's file open: a program that runs from
; $INSTDIR is found by its file, which then cannot be opened for writing.
; Until it is closed the user is asked to close it, or may cancel; a
; silent run cancels at once.
!macro WaitUntilClosed QUESTION
  ${Do}
    ${IfNot} ${FileExists} "$INSTDIR\ventar.exe"
      ${Break}
    ${EndIf}
    ClearErrors
    FileOpen $0 "$INSTDIR\ventar.exe" a
    ${IfNot} ${Errors}
      FileClose $0
      ${Break}
    ${EndIf}
    ${If} ${Cmd} `MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "${QUESTION}" /SD IDCANCEL IDCANCEL`
      SetErrorLevel 2
      Quit
    ${EndIf}
  ${Loop}
!macroend

Section
  SetShellVarContext current
  !insertmacro WaitUntilClosed "Вентар запущен. Закройте его и нажмите «Повтор», чтобы продолжить установку."
  SetOutPath "$INSTDIR"
  File "${STAGE}\ventar.exe"
  File "${STAGE}\LICENSE.txt"
  File "${STAGE}\README.ru.txt"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\Вентар.lnk" "$INSTDIR\ventar.exe"

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Вентар"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "URLInfoAbout" "${HOMEPAGE}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "HelpLink" "${HOMEPAGE}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\ventar.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  ; Run in place (_?=), so that the caller gets its exit code; it hands
  ; the removal on to a copy of itself (un.onInit).
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe" _?=$INSTDIR'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S _?=$INSTDIR'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

; An uninstaller cannot remove its own file while it runs. Started from the
; program's folder (as the Apps entry starts it, with _?=), it checks that
; the program is closed, so that its exit code tells the caller, and then
; hands the removal on to a copy of itself in the temporary folder.
Function un.onInit
  !insertmacro WaitUntilClosed "Вентар запущен. Закройте его и нажмите «Повтор», чтобы продолжить удаление."
  ${If} "$EXEDIR" == "$INSTDIR"
    GetTempFileName $1
    CopyFiles /SILENT "$EXEPATH" "$1"
    ${If} ${Silent}
      Exec '"$1" /S _?=$INSTDIR'
    ${Else}
      Exec '"$1" _?=$INSTDIR'
    ${EndIf}
    ; Handed on: not the code of a Quit in un.onInit (2, "aborted").
    SetErrorLevel 0
    Quit
  ${EndIf}
FunctionEnd

Section "Uninstall"
  SetShellVarContext current
  Delete "$SMPROGRAMS\Вентар.lnk"
  Delete "$INSTDIR\ventar.exe"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\README.ru.txt"
  ; The uninstaller that started this copy may still be ending.
  ${For} $0 1 50
    Delete "$INSTDIR\uninstall.exe"
    ${IfNot} ${FileExists} "$INSTDIR\uninstall.exe"
      ${Break}
    ${EndIf}
    Sleep 100
  ${Next}
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  ; This copy goes when Windows next starts, as NSIS's own copy would.
  ${If} "$EXEDIR" != "$INSTDIR"
    Delete /REBOOTOK "$EXEPATH"
  ${EndIf}
SectionEnd

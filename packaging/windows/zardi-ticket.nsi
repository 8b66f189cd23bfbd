; The Windows installer of zardi-ticket, built on Linux with NSIS (make windows-installer):
;   makensis -INPUTCHARSET UTF8 -DVERSION=0.1.0 -DPROGRAM=zardi-ticket.exe -DICON=zardi-ticket.ico
;            -DOUTFILE=setup.exe
; It installs for the current user without administrator rights: the program under
; %LOCALAPPDATA%\Programs\zardi-ticket, a Start menu entry that starts it in its own data folder
; (%LOCALAPPDATA%\zardi-ticket, as the Linux menu entry does), the season files (.kom) as
; «Сезон zardi-ticket» opening with it, and an uninstaller in the system's list of programs that
; takes all of it away again but the user's seasons.
; A 64-bit installer for a 64-bit program (and Wine without its 32-bit half runs it too).
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!define NAME "zardi-ticket"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${NAME}"
!define CLASS "zardi-ticket.season"
!define CLASSES "Software\Classes"
; Explorer's notice that a file type changed (SHCNE_ASSOCCHANGED).
!define SHCNE_ASSOCCHANGED 0x08000000

; In the program's language: its pages, buttons and questions in Russian.
LoadLanguageFile "${NSISDIR}\Contrib\Language files\Russian.nlf"
BrandingText "${NAME} ${VERSION}"

Name "${NAME} ${VERSION}"
Caption "${NAME} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${NAME}"
Icon "${ICON}"
UninstallIcon "${ICON}"
ShowInstDetails nevershow
ShowUninstDetails nevershow

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Function .onInit
  SetShellVarContext current
FunctionEnd

Function un.onInit
  SetShellVarContext current
FunctionEnd

Section
  SetOutPath "$INSTDIR"
  File "/oname=zardi-ticket.exe" "${PROGRAM}"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; The data folder is the Start menu entry's working folder: the memo, the report and the
  ; seasons saved without another folder chosen live there, not in the program's folder.
  CreateDirectory "$LOCALAPPDATA\${NAME}"
  SetOutPath "$LOCALAPPDATA\${NAME}"
  CreateShortcut "$SMPROGRAMS\${NAME}.lnk" "$INSTDIR\zardi-ticket.exe" "--data-folder" \
    "$INSTDIR\zardi-ticket.exe" 0 SW_SHOWNORMAL "" "Прогноз посещаемости и цены билета"
  SetOutPath "$INSTDIR"

  WriteRegStr HKCU "${CLASSES}\.kom" "" "${CLASS}"
  WriteRegStr HKCU "${CLASSES}\${CLASS}" "" "Сезон zardi-ticket"
  WriteRegStr HKCU "${CLASSES}\${CLASS}\DefaultIcon" "" '"$INSTDIR\zardi-ticket.exe",0'
  WriteRegStr HKCU "${CLASSES}\${CLASS}\shell\open\command" "" \
    '"$INSTDIR\zardi-ticket.exe" --data-folder "%1"'

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" '"$INSTDIR\zardi-ticket.exe",0'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  SectionGetSize 0 $0
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0

  System::Call 'shell32::SHChangeNotify(i ${SHCNE_ASSOCCHANGED}, i 0, p 0, p 0)'
SectionEnd

Section "Uninstall"
  Delete "$INSTDIR\zardi-ticket.exe"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  ; The Programs folder stays when other programs are in it.
  RMDir "$LOCALAPPDATA\Programs"
  Delete "$SMPROGRAMS\${NAME}.lnk"

  DeleteRegKey HKCU "${CLASSES}\${CLASS}"
  ; .kom is left alone when another program has taken it over since.
  ReadRegStr $0 HKCU "${CLASSES}\.kom" ""
  StrCmp $0 "${CLASS}" 0 +2
    DeleteRegKey HKCU "${CLASSES}\.kom"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"

  ; The program's own files in the data folder go; the seasons there stay, and so does the
  ; folder while it holds them.
  Delete "$LOCALAPPDATA\${NAME}\tools.dat"
  Delete "$LOCALAPPDATA\${NAME}\match.htm"
  RMDir "$LOCALAPPDATA\${NAME}"
  ; So do the settings, the access code's hash among them, and the file their changes lock.
  Delete "$APPDATA\${NAME}\zardi-ticket.ini"
  Delete "$APPDATA\${NAME}\zardi-ticket.ini.lock"
  RMDir "$APPDATA\${NAME}"

  System::Call 'shell32::SHChangeNotify(i ${SHCNE_ASSOCCHANGED}, i 0, p 0, p 0)'
SectionEnd

; SPDX-FileCopyrightText: 2026 The Quillect developers
; SPDX-License-Identifier: GPL-3.0-or-later

; The Quillect installer: a 64-bit installer (the 32-bit stub does not start where only 64-bit
; programs run) with a Start-menu entry and an entry in Apps & Features. It needs no
; administrator rights: by default it installs for the person who runs it, in their own
; programs folder; started with administrator rights and /AllUsers, it installs for every user
; of the machine, in Program Files. packaging/windows/MakeInstaller.cmake gives the defines:
; VERSION, PUBLISHER, PROGRAM, ICON, LICENSE, HOMEPAGE, INSTALL_LIST, UNINSTALL_LIST,
; UNINSTALLER_SIGNING and OUTFILE.
Unicode true
Target amd64-unicode
ManifestDPIAware true
SetCompressor /SOLID lzma

!define PRODUCT "Quillect"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"

; Where and for whom: the person's own programs folder and keys by default, the machine's with
; /AllUsers; an earlier installation's folder in the same place is kept.
!define MULTIUSER_EXECUTIONLEVEL Standard
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_INSTALLMODE_INSTDIR "${PRODUCT}"
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_INIT_FUNCTIONQUIT RefuseAllUsers
!define MULTIUSER_INIT_UNFUNCTIONQUIT un.RefuseAllUsers
!define MULTIUSER_MUI
!include "MultiUser.nsh"
!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "LogicLib.nsh"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
BrandingText "${PRODUCT} ${VERSION}"
!include "${UNINSTALLER_SIGNING}"

VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "${PRODUCT}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "${PRODUCT} ${VERSION} setup"
VIAddVersionKey "CompanyName" "${PUBLISHER}"
VIAddVersionKey "LegalCopyright" "Copyright 2026 the Quillect developers"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
; The GPL is no agreement to accept: it grants what a person may do when sharing or changing
; the program.
!define MUI_PAGE_HEADER_TEXT "Licence"
!define MUI_PAGE_HEADER_SUBTEXT "${PRODUCT} is free software, under the GNU General Public License."
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!define MUI_LICENSEPAGE_TEXT_BOTTOM \
    "You need not accept this licence to use ${PRODUCT}: it says what you may share and change."
!insertmacro MUI_PAGE_LICENSE "${LICENSE}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\${PROGRAM}.exe"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"
LangString AllUsersUninstallNeedsAdmin ${LANG_ENGLISH} \
    "${PRODUCT} is installed for all users of this computer: removing it needs administrator rights."

; /AllUsers without administrator rights: MultiUser has said why; a script that started the
; installer learns it from the exit code (ERROR_ELEVATION_REQUIRED).
Function RefuseAllUsers
    SetErrorLevel 740
    Quit
FunctionEnd

Function un.RefuseAllUsers
    SetErrorLevel 740
    Quit
FunctionEnd

Function .onInit
    ; /D= sets the folder before this runs, and MultiUser would put its default over it.
    StrCpy $0 $INSTDIR
    !insertmacro MULTIUSER_INIT
    ${If} $0 != ""
        StrCpy $INSTDIR $0
    ${EndIf}
FunctionEnd

Section "${PRODUCT}"
    !include "${INSTALL_LIST}"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\${PROGRAM}.exe"

    ; SHCTX is the person's keys or the machine's, as the install mode chose.
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "URLInfoAbout" "${HOMEPAGE}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${PROGRAM}.exe,0"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    IntFmt $0 "0x%08X" $0
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" "$0"
SectionEnd

Function un.onInit
    ; The uninstaller removes the installation in its own folder, whichever way it is started:
    ; the machine's where the machine's keys name that folder, else the person's.
    StrCpy $0 $INSTDIR
    !insertmacro MULTIUSER_UNINIT
    ReadRegStr $1 HKLM "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $1 == $0
        ${If} $MultiUser.Privileges != "Admin"
        ${AndIf} $MultiUser.Privileges != "Power"
            MessageBox MB_OK|MB_ICONSTOP "$(AllUsersUninstallNeedsAdmin)" /SD IDOK
            Call un.RefuseAllUsers
        ${EndIf}
        Call un.MultiUser.InstallMode.AllUsers
    ${Else}
        Call un.MultiUser.InstallMode.CurrentUser
    ${EndIf}
    ; The mode may have read another installation's folder from its keys.
    StrCpy $INSTDIR $0
FunctionEnd

Section "Uninstall"
    Delete "$SMPROGRAMS\${PRODUCT}.lnk"
    !include "${UNINSTALL_LIST}"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey SHCTX "${UNINSTALL_KEY}"
SectionEnd

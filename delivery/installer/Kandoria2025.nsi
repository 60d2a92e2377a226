; The installer of the Kandoria suite (makensis, run by delivery/package.cmake).
;   -DPRODUCT=Kandoria2025 -DVERSION=X.Y.Z -DLISTS=DIR -DOUTFILE=FILE -DICON=FILE
; DIR holds install-files.nsh and uninstall-files.nsh, written from the staged tree.
; Silent: Kandoria2025-setup.exe /S [/D=FOLDER], Uninstall.exe /S.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin
ManifestDPIAware true

!include "MUI2.nsh"
!include "FileFunc.nsh"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"
!define MENU_FOLDER "$SMPROGRAMS\${PRODUCT}"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${PRODUCT}"
BrandingText "${PRODUCT} ${VERSION}"
ShowInstDetails show
ShowUninstDetails show

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1041 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1041 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1041 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1041 "FileDescription" "${PRODUCT} セットアップ"
VIAddVersionKey /LANG=1041 "LegalCopyright" "${PRODUCT}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_SHOWREADME "$INSTDIR\Help\index.html"
!define MUI_FINISHPAGE_SHOWREADME_TEXT "ヘルプを開く"
!define MUI_FINISHPAGE_SHOWREADME_NOTCHECKED
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Japanese"

; The Start-menu entries, one list for making and removing them. The working folder
; of a program's entry is the installation folder: Kandoria2025 opens its help from there.
!macro KNDR_SHORTCUTS ACTION
    !insertmacro ${ACTION} "測点プロット・断面図・鉄塔基礎 (Kandoria2025)" "$INSTDIR\Kandoria2025.exe"
    !insertmacro ${ACTION} "三斜求積 (KndrSansya2025)" "$INSTDIR\KndrSansya2025.exe"
    !insertmacro ${ACTION} "横断物 (KndrOudan2025)" "$INSTDIR\KndrOudan2025.exe"
    !insertmacro ${ACTION} "旗揚げ (KndrHataage2025)" "$INSTDIR\KndrHataage2025.exe"
    !insertmacro ${ACTION} "Kandoria2025 ヘルプ" "$INSTDIR\Help\index.html"
!macroend
!macro KNDR_MAKE_SHORTCUT NAME TARGET
    CreateShortCut "${MENU_FOLDER}\${NAME}.lnk" "${TARGET}"
!macroend
!macro KNDR_REMOVE_SHORTCUT NAME TARGET
    Delete "${MENU_FOLDER}\${NAME}.lnk"
!macroend

Section "${PRODUCT}"
    SetShellVarContext all
    SetRegView 64
    !include "${LISTS}\install-files.nsh"
    WriteUninstaller "$INSTDIR\Uninstall.exe"

    SetOutPath "$INSTDIR"
    CreateDirectory "${MENU_FOLDER}"
    !insertmacro KNDR_SHORTCUTS KNDR_MAKE_SHORTCUT

    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PRODUCT}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Kandoria2025.exe,0"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    IntFmt $0 "0x%08X" $0
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" "$0"
SectionEnd

; Removes the installed files and folders one by one: the settings file
; (C:\Users\Public\Documents\Kandoria2025.ini) and the user's survey files stay.
Section "Uninstall"
    SetShellVarContext all
    SetRegView 64
    !insertmacro KNDR_SHORTCUTS KNDR_REMOVE_SHORTCUT
    RMDir "${MENU_FOLDER}"
    !include "${LISTS}\uninstall-files.nsh"
    Delete "$INSTDIR\Uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd

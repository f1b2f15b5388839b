// The drive list of the main window: the scan of the logical drives and the volume notifications.

#include "platform/Drives.h"
#include "platform/ResourceIds.h"
#include "ui/DriveRoot.h"
#include "ui/QuintrelDlg.h"

char CQuintrelDlg::DriveLetterFromUnitMask(std::uint32_t unitMask) {
    int bit = 0;
    while (bit < 26 && (unitMask & (1u << bit)) == 0) ++bit;
    return static_cast<char>('A' + bit);
}

void CQuintrelDlg::RefreshDriveList() {
    int first = CB_ERR;
    int confirmed = CB_ERR;
    std::uint32_t mask = layer::LogicalDriveMask();
    for (int bit = 0; mask != 0 && bit < 32; ++bit, mask >>= 1) {
        if ((mask & 1u) == 0) continue;
        const char letter = static_cast<char>('A' + bit);
        const std::string root = DriveRootOf(letter);
        // A to D are floppy and system drives, never offered.
        if (letter <= 'D' || layer::DriveTypeOf(root) != DRIVE_REMOVABLE) continue;
        const std::string entry = DriveEntryText(root);
        if (!IsRootAccessible(DriveRootOfEntry(entry))) continue;
        m_cmbDrive->AddString(entry);
        if (first < 0) first = m_cmbDrive->GetCount() - 1;
        if (confirmed < 0 && IsRootAccessible(root)) confirmed = m_cmbDrive->GetCount() - 1;
    }
    int selection = 0;
    if (first > 0) selection = first;
    if (confirmed > 0) selection = confirmed;
    m_cmbDrive->SetCurSel(selection);
    if (confirmed < 0) EnableItem(IDC_COPY, false);
}

std::intptr_t CQuintrelDlg::OnDeviceChange(std::uintptr_t event, std::intptr_t data) {
    if (data == 0) return 0;
    const auto& volume = *reinterpret_cast<const layer::VolumeBroadcast*>(data);
    // While a dialog or message box of the window is open, the list stays as it is.
    if (IsWindowEnabled() && volume.dbcv_devicetype == DBT_DEVTYP_VOLUME) {
        const std::string root = DriveRootOf(DriveLetterFromUnitMask(volume.dbcv_unitmask));
        if (event == DBT_DEVICEARRIVAL && !ListArrivedDrive(root)) return 0;
        if (event == DBT_DEVICEREMOVECOMPLETE && !UnlistRemovedDrive(root)) return 0;
    }
    EnableItem(IDC_COPY, m_cmbDrive->GetCurSel() >= 0);
    return Default();
}

bool CQuintrelDlg::ListArrivedDrive(const std::string& root) {
    if (layer::DriveTypeOf(root) != DRIVE_REMOVABLE) return true;
    if (m_cmbDrive->AddString(DriveEntryText(root)) < 0) return false;
    // The last entry: the drive that arrived only when no listed drive has a higher letter.
    m_cmbDrive->SetCurSel(m_cmbDrive->GetCount() - 1);
    return true;
}

bool CQuintrelDlg::UnlistRemovedDrive(const std::string& root) {
    const std::string selected = m_cmbDrive->GetLBText(m_cmbDrive->GetCurSel());
    // A drive that still has a root (a card reader without its card) keeps its entry.
    if (layer::DriveTypeOf(root) != DRIVE_NO_ROOT_DIR) return true;
    const int position = m_cmbDrive->FindStringExact(CB_ERR, DriveEntryText(root));
    if (position < 0) return false;
    const int left = m_cmbDrive->DeleteString(position);
    if (left < 0) return false;
    // No entry is empty, so a removal while nothing was selected always takes the fallback.
    const int kept = m_cmbDrive->FindStringExact(CB_ERR, selected);
    m_cmbDrive->SetCurSel(kept >= 0 ? kept : (position < left ? position : left - 1));
    return true;
}

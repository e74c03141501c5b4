// The files of order entry and inventory. Included by files.h only.

namespace zam {

// Inventory items.
DATA_FILE(INVITMHD, "Invfiles");
namespace INV {
RECORD_OF(INVITMHD);
STRING(INVCODE, 20);
STRING(INVDESC, 35);
STRING(LOCCODE, 3);  // location
REAL(INVCOST);       // last cost
REAL(AVGCOST);
REAL(INVLIST);  // list price
STRING(INVUNIT, 3);
LONG(CURQUAN);  // on hand
LONG(MINQUAN);
SHORT(EOQQUAN);  // reorder quantity
SHORT(RSVQUAN);  // reserved by order lines
LONG(ORDQUAN);   // on order
STRING(VENCODE, 6);
LONG(LSTDATE);
LONG(FSTDATE);
STRING(INVALPH, 6);   // alphabetic sort code
STRING(INVTYPE, 1);   // "S" is a stock item, which orders reserve
STRING(VENNUMB, 12);  // the vendor's item number
REAL(RETPRI0);        // four quantity breaks: a price ...
SHORT(RETQTY0);       // ... and the quantity above which it applies
REAL(RETPRI1);
SHORT(RETQTY1);
REAL(RETPRI2);
SHORT(RETQTY2);
REAL(RETPRI3);
SHORT(RETQTY3);
BYTE(FORDESC);
KEY(KEY1, unique | optional, INVCODE);
KEY(KEY2, duplicates | optional, INVDESC);
KEY(KEY3, duplicates | optional, VENCODE, VENNUMB);
KEY(KEY4, unique | optional, VENNUMB, VENCODE);
}  // namespace INV

// Special prices: the last one charged to a bill-to account for an item.
DATA_FILE(INVPRIHD, "Invfiles");
namespace IPR {
RECORD_OF(INVPRIHD);
STRING(INVCODE, 20);
STRING(BILCODE, 6);
REAL(INVLIST);  // price
KEY(KEY1, unique | optional, INVCODE, BILCODE);
KEY(KEY2, duplicates | optional, BILCODE, INVCODE);
}  // namespace IPR

// Sales orders.
DATA_FILE(SLSORDHD, "Slsfiles");
namespace SHD {
RECORD_OF(SLSORDHD);
STRING(ORDNUMB, 6);
STRING(BILCODE, 6);
STRING(CUSCODE, 6);
STRING(CUSNUMB, 12);  // the customer's purchase order number
STRING(VENCODE, 6);
LONG(ORDDATE);
LONG(DUEDATE);       // needed by
STRING(INVNUMB, 6);  // invoice number
LONG(INVDATE);
STRING(CURSTAT, 1);  // "N" new, "O" ordered
REAL(SUBTOTL);
REAL(SHPTOTL);
REAL(TAXTOTL);
REAL(INVTOTL);       // order total
REAL(COMTOTL);       // commission
STRING(TAXCODE, 1);  // tax type, "1" to "3"
STRING(ORDTYPE, 1);
STRING(SHPTYPE, 2);  // ship-via code
STRING(ACTTYPE, 1);
LONG(PSTDATE);
STRING(HDRLN11, 35);  // seven lines of the ship-to address
STRING(HDRLN12, 35);
STRING(HDRLN13, 35);
STRING(HDRLN14, 35);
STRING(HDRLN15, 35);
STRING(HDRLN16, 35);
STRING(HDRLN17, 35);
STRING(HDRLN21, 35);  // seven lines of the bill-to address
STRING(HDRLN22, 35);
STRING(HDRLN23, 35);
STRING(HDRLN24, 35);
STRING(HDRLN25, 35);
STRING(HDRLN26, 35);
STRING(HDRLN27, 35);
KEY(KEY1, unique | optional, ORDNUMB);
KEY(KEY2, duplicates | optional, CUSCODE, CUSNUMB);
KEY(KEY3, duplicates | optional, CURSTAT, BILCODE, ORDNUMB);
}  // namespace SHD

// Order lines, which are also the sales history.
DATA_FILE(SLSORDDT, "Slsfiles");
namespace SDT {
RECORD_OF(SLSORDDT);
STRING(ORDNUMB, 6);
STRING(ORDLINE, 3);  // line number, right-aligned
LONG(ORDDATE);
STRING(CUSCODE, 6);
STRING(INVNUMB, 6);  // invoice number
STRING(INVLINE, 3);  // invoice line
LONG(INVDATE);       // invoice date
STRING(BILCODE, 6);
STRING(PCHNUMB, 6);  // purchase order number
STRING(PCHLINE, 3);
STRING(VENCODE, 6);   // "Stock" for a stock item
STRING(VENNUMB, 12);  // the vendor's item number
STRING(VENLINE, 3);
STRING(INVCODE, 20);  // item
STRING(INVDESC, 35);
REAL(INVCOST);
REAL(INVPRIC);  // selling price
REAL(ORDQUAN);
REAL(SHPQUAN);
REAL(RECQUAN);  // quantity received
LONG(RECDATE);
STRING(SLSSTAT, 1);
STRING(PCHSTAT, 1);
STRING(INVTYPE, 1);  // item type
REAL(DSCPERC);
KEY(KEY1, unique | optional, ORDNUMB, ORDLINE);
KEY(KEY2, duplicates | optional, CUSCODE, INVCODE, ORDDATE);
}  // namespace SDT

}  // namespace zam
